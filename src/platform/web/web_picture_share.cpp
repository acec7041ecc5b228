/*
 * Writes a drawn picture to a PNG in the page's virtual file system, then lets the browser's own
 * script take it from there. The function returned to the caller saves the file, and webSharePng
 * reads it back, removes it and either offers it to the share sheet or starts a download. The
 * number that script answers decides the result's flag and message.
 */
#include "platform/web/web_picture_share.h"

#include <emscripten.h>

#include <cmath>
#include <ctime>
#include <filesystem>

#include "platform/log.h"
#include "platform/render/draw_data.h"
#include "platform/sdl/sdl_picture.h"

namespace engine {

namespace {

// 1: offered to the share sheet, 2: downloaded, 0: neither could start. The sheet answers
// later; its refusal (the player closing it) is only logged.
// clang-format off
EM_JS(int, webSharePng, (const char* path, const char* name, const char* title), {
    var bytes;
    try {
        // readFile gives a copy of the bytes, so the file can go at once. A missing file throws,
        // which answers 0.
        bytes = FS.readFile(UTF8ToString(path));
        FS.unlink(UTF8ToString(path));
    } catch (e) {
        return 0;
    }
    var fileName = UTF8ToString(name), text = UTF8ToString(title);
    var file = new File([bytes], fileName, { type: 'image/png' });
    if (navigator.canShare && navigator.share && navigator.canShare({ files: [file] })) {
        navigator.share({ files: [file], title: text }).catch(function (e) {
            console.log('share: ' + (e && e.name || e));
        });
        // Answered before the player has chosen anything in the sheet.
        return 1;
    }
    var url = URL.createObjectURL(file), a = document.createElement('a');
    a.href = url;
    a.download = fileName;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
    return 2;
});
// clang-format on

std::string timedName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // 14:07:09 on 5 March 2024 gives brimmora-20240305-140709.png: 28 characters and the
    // terminator, within the 48.
    char name[48];
    std::strftime(name, sizeof name, "brimmora-%Y%m%d-%H%M%S.png", &local);
    return name;
}

}  // namespace

PictureShare webPictureShare(World& world) {
    // The world is held by reference, so it must outlive the returned function.
    return [&world](const DrawData& picture, const std::string& title) {
        PictureShareResult result;
        result.width = static_cast<int>(std::lround(picture.screen().width));
        result.height = static_cast<int>(std::lround(picture.screen().height));
        const std::string path = "/tmp/brimmora-share.png";
        std::error_code ec;
        std::filesystem::create_directories("/tmp", ec);
        const int how = sdlSavePicture(world, picture, path)
                            ? webSharePng(path.c_str(), timedName().c_str(), title.c_str())
                            : 0;
        // A download counts as shared too.
        result.shared = how != 0;
        if (how == 2) result.message = "Picture downloaded";
        if (how == 0) {
            Log::error("share: the picture could not be handed to the browser");
            result.message = "The picture could not be shared";
        }
        return result;
    };
}

}  // namespace engine
