/*
 * Checks the folder that pictures are saved to and the names they get. The first test hands
 * user-dirs.dirs text straight to picturesEntry, the second calls picturesFolder under a changed
 * environment, and the third gives timedPictureName a fixed time. The second test changes
 * variables that the whole process shares, so it saves them first and puts them back at its end.
 */
#ifdef BRIMMORA_SDL_TESTS
#include "platform/sdl/pictures_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace engine {
namespace {
namespace fs = std::filesystem;

TEST(PicturesFolder, ReadsThePicturesLineOfUserDirs) {
    struct Case {
        const char* text;
        const char* folder;
    };
    // An empty folder means the text yields no usable entry. The second case needs both the
    // leading blanks and the carriage return dropped, and the third needs the slash after a bare
    // $HOME gone, since paths compare by their text.
    const Case cases[] = {
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         "/home/p/Bilder"},
        {"# comment\n  XDG_PICTURES_DIR=\"/srv/photos\"\r\n", "/srv/photos"},
        {"XDG_PICTURES_DIR=\"$HOME/\"", "/home/p"},
        {"XDG_PICTURES_DIR=\"relative/pics\"", ""},  // neither $HOME nor absolute
        {"XDG_PICTURES_DIR=$HOME/Pictures", ""},     // unquoted
        {"#XDG_PICTURES_DIR=\"/no\"", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(picturesEntry(c.text, "/home/p"), fs::path(c.folder)) << c.text;
}

TEST(PicturesFolder, FollowsTheEnvironmentThenUserDirsThenHome) {
    // The value is copied because a later setenv may invalidate the pointer getenv gave. nullopt
    // keeps an unset variable apart from one set to nothing.
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const char* names[] = {"XDG_PICTURES_DIR", "XDG_CONFIG_HOME", "HOME"};
    std::optional<std::string> before[3];
    for (int i = 0; i < 3; ++i) before[i] = saved(names[i]);
    char pattern[] = "/tmp/brimmora_pictures_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path config = fs::path(pattern) / "config";
    fs::create_directories(config);
    std::ofstream(config / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";

    ::setenv("HOME", "/home/p", 1);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ::setenv("XDG_PICTURES_DIR", "/shots", 1);
    EXPECT_EQ(picturesFolder(), fs::path("/shots"));
    ::setenv("XDG_PICTURES_DIR", "shots", 1);  // not absolute: not used
    EXPECT_EQ(picturesFolder(), fs::path("/home/p/Fotos"));
    ::unsetenv("XDG_PICTURES_DIR");
    EXPECT_EQ(picturesFolder(), fs::path("/home/p/Fotos"));
    ::setenv("XDG_CONFIG_HOME", (fs::path(pattern) / "none").c_str(), 1);
    // With no user-dirs.dirs in the config folder, only HOME is left to go by.
    EXPECT_EQ(picturesFolder(), fs::path("/home/p/Pictures"));

    for (int i = 0; i < 3; ++i)
        before[i] ? ::setenv(names[i], before[i]->c_str(), 1) : ::unsetenv(names[i]);
    fs::remove_all(pattern);
}

TEST(PicturesFolder, NamesByTheLocalTimeAndNeverOverwrites) {
    char pattern[] = "/tmp/brimmora_pictures_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    std::tm when{};
    when.tm_year = 2027 - 1900;
    when.tm_mon = 0;
    when.tm_mday = 3;
    when.tm_hour = 17;
    when.tm_min = 5;
    when.tm_sec = 9;
    // With -1 mktime itself works out whether summer time applies, so 17:05:09 stays 17:05:09 in
    // the local zone.
    when.tm_isdst = -1;
    const std::time_t t = std::mktime(&when);
    const fs::path first = timedPictureName(folder, t);
    EXPECT_EQ(first, folder / "brimmora-20270103-170509.png");
    // The file has to exist on disk for its name to count as taken; the same second then gets the
    // suffix -2.
    std::ofstream(first) << "x";
    EXPECT_EQ(timedPictureName(folder, t), folder / "brimmora-20270103-170509-2.png");
    fs::remove_all(folder);
}

}  // namespace
}  // namespace engine
#endif
