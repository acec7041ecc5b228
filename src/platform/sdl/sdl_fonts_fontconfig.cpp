// The desktop's fonts: the system's files that fontconfig finds.
#include "platform/sdl/sdl_fonts.h"

#if BRIMMORA_FONTCONFIG

#include <fontconfig/fontconfig.h>

#include "platform/asset_reader.h"
#include "platform/log.h"

namespace engine {

namespace {

std::string matchFont(const char* pattern) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return {};
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    std::string file;
    FcChar8* path = nullptr;
    // The path points into the matched pattern, so it is copied into the string before that
    // pattern is destroyed. Any failure leaves the name empty.
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
        file = reinterpret_cast<const char*>(path);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pat);
    return file;
}

}  // namespace

SdlFontFiles sdlFontFiles() {
    if (!FcInit()) Log::warning("text: fontconfig did not initialise");
    SdlFontFiles files{matchFont("sans-serif"), matchFont("sans-serif:bold"),
                       matchFont("sans-serif:lang=zh-cn")};
    // The files are all that is needed from fontconfig: its caches go now, not at exit.
    FcFini();
    return files;
}

// The system's fonts are files of its own, not the game's assets.
std::optional<std::string> sdlFontBytes(const std::string& name) {
    return readWholeFile(name);
}

}  // namespace engine

#endif
