/*
 * Checks how desktopStorePath and channelSettingsPath choose a file from the environment: an
 * absolute XDG folder first, then HOME, and for the store the working folder when neither is set.
 * The test changes the process's own variables, so it saves them first and puts them back at the
 * end.
 */
#ifdef BRIMMORA_SDL_TESTS
#include "platform/sdl/store_path.h"

#include "platform/sdl/channel_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {
namespace fs = std::filesystem;

TEST(DesktopStorePath, FollowsAnAbsoluteXdgFolderThenHome) {
    // An unset variable becomes nullopt, distinct from an empty one. The text is copied, since a
    // later setenv may invalidate getenv's pointer.
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    auto restore = [](const char* name, const std::optional<std::string>& value) {
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    };
    auto xdg = saved("XDG_DATA_HOME"), config = saved("XDG_CONFIG_HOME"), home = saved("HOME");

    ::setenv("XDG_DATA_HOME", "/data", 1);
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(desktopStorePath(), fs::path("/data/brimmora/store.sqlite"));
    ::setenv("XDG_DATA_HOME", "relative", 1);  // Ignored, as the XDG base directory rules say.
    EXPECT_EQ(desktopStorePath(), fs::path("/home/player/.local/share/brimmora/store.sqlite"));
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    EXPECT_EQ(desktopStorePath(), fs::path("./brimmora-store.sqlite"));

    // The channel settings follow the same rules under XDG_CONFIG_HOME.
    ::setenv("HOME", "/home/player", 1);
    ::setenv("XDG_CONFIG_HOME", "/config", 1);
    EXPECT_EQ(channelSettingsPath(), fs::path("/config/brimmora/channel.json"));
    ::setenv("XDG_CONFIG_HOME", "relative", 1);
    EXPECT_EQ(channelSettingsPath(), fs::path("/home/player/.config/brimmora/channel.json"));

    // The checks above are EXPECT, not ASSERT, so a failed one still reaches these restores.
    restore("XDG_DATA_HOME", xdg);
    restore("XDG_CONFIG_HOME", config);
    restore("HOME", home);
}

}  // namespace
}  // namespace engine
#endif
