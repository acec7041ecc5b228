/*
 * Parses the test camera option by splitting it at commas, then reading the size, an optional
 * angle and the flags in a fixed order. The first mistake ends the parse with a message.
 */
#include <charconv>
#include <sstream>
#include <vector>

#include "platform/camera/camera_backend.h"

namespace engine {

namespace {

bool toInt(const std::string& s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole string must be used up: "12a" stops at the "a" and fails, as does a number too
    // large for int.
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

std::optional<TestCameraSettings> parseTestCamera(const std::string& text, std::string& error) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
    // getline yields no empty part after a final comma, so "640x480," would pass as "640x480"; the
    // added part makes it fail below.
    if (!text.empty() && text.back() == ',') parts.push_back("");
    TestCameraSettings s;
    const std::string form = "WIDTHxHEIGHT[,ANGLE][,mirrored][,back]";
    const std::size_t x = parts.empty() ? std::string::npos : parts[0].find('x');
    // The split is at the first x, so "640x480x2" leaves "480x2" as the height and is refused.
    if (x == std::string::npos || !toInt(parts[0].substr(0, x), s.width) ||
        !toInt(parts[0].substr(x + 1), s.height))
        return error = "the camera must be " + form, std::nullopt;
    if (s.width < 16 || s.height < 16 || s.width > 4096 || s.height > 4096)
        return error = "the camera's width and height must be 16 to 4096", std::nullopt;
    bool mirroredSeen = false, backSeen = false;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& p = parts[i];
        int angle = 0;
        // An angle counts only right after the size; elsewhere a number falls through to the form
        // error.
        if (i == 1 && toInt(p, angle)) {
            if (angle != 0 && angle != 90 && angle != 180 && angle != 270)
                return error = "the camera's angle must be 0, 90, 180 or 270", std::nullopt;
            s.rotationAngle = angle;
        } else if (p == "mirrored" && !mirroredSeen && !backSeen) {
            s.verticallyMirrored = mirroredSeen = true;
        } else if (p == "back" && !backSeen) {
            s.isFrontFacing = false;
            backSeen = true;
        } else {
            return error = "the camera must be " + form + " (not \"" + p + "\")", std::nullopt;
        }
    }
    return s;
}

}  // namespace engine
