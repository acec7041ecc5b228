// Screenshots of the game scene, checked by measurement: the share of the screen that shows the
// drink follows how full the glass is, and the surface on screen leans with the phone's tilt. A
// headless run with the same options tells what the picture should show.
#ifdef BRIMMORA_EXE

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/brimmora_exe.h"
#include "support/bmp_picture.h"

namespace {

using brimmora::testing::ExeResult;
using brimmora::testing::readFile;
using brimmora::testing::readTrace;
using brimmora::testing::runBrimmora;
using brimmora::testing::ScratchDir;
namespace fs = std::filesystem;

constexpr int kOrangeJuice = 2;
constexpr double kPi = 3.14159265358979323846;

using testing_support::Rgb;
using Picture = testing_support::BmpPicture;

// The orange of the juice, from its light top to its deep bottom; not the pale background, the
// red of the straw or the teal of the back button.
bool isJuice(const Rgb& c) {
    return c.r > 200 && c.g > 100 && c.g < 215 && c.b < 120;
}

// The dock of controls along the bottom edge (210 rows) and, just above it, the base of the glass
// the drink starts in: the drink shows clearly above them, between the glass's walls and its
// highlights.
constexpr int kBottomRows = 280;
constexpr int kClearLeft = 160, kClearRight = 960;

// The share of the screen above the glass's base and between its walls that shows juice.
double juiceShare(const Picture& p) {
    const int rows = std::max(0, p.height - kBottomRows);
    const int right = std::min(p.width, kClearRight);
    std::size_t juice = 0;
    for (int y = 0; y < rows; ++y)
        for (int x = kClearLeft; x < right; ++x) juice += isJuice(p.at(x, y));
    const double area = static_cast<double>(rows) * std::max(0, right - kClearLeft);
    return area == 0 ? 0 : static_cast<double>(juice) / area;
}

// The surface's lean on screen in degrees (clockwise from level, as the picture's y grows
// downwards): the median slope between pairs of columns, each column's surface being the first
// row that starts a long run of juice. Things floating on the surface are outliers the median
// ignores.
double surfaceLeanDegrees(const Picture& p) {
    constexpr int kRun = 40;
    std::vector<std::pair<int, int>> top;
    for (int x = 20; x < p.width - 20; x += 10) {
        for (int y = 0, run = 0; y < p.height; ++y) {
            run = isJuice(p.at(x, y)) ? run + 1 : 0;
            if (run == kRun) {
                top.emplace_back(x, y - kRun + 1);
                break;
            }
        }
    }
    std::vector<double> slopes;
    const std::size_t half = top.size() / 2;
    for (std::size_t i = 0; i < half; ++i) {
        const auto [x0, y0] = top[i];
        const auto [x1, y1] = top[i + half];
        slopes.push_back(static_cast<double>(y1 - y0) / static_cast<double>(x1 - x0));
    }
    if (slopes.empty()) return 1e9;
    std::nth_element(slopes.begin(),
                     slopes.begin() + static_cast<std::ptrdiff_t>(slopes.size() / 2), slopes.end());
    return std::atan(slopes[slopes.size() / 2]) * 180 / kPi;
}

std::string accelLine(double tiltDegrees) {
    const double r = tiltDegrees * kPi / 180;
    return "{\"t\":0,\"accel\":[" + std::to_string(-std::sin(r)) + "," +
           std::to_string(-std::cos(r)) + ",0]}\n";
}

struct Shot {
    Picture picture;
    nlohmann::json drink;  // the drink of a headless run with the same options, at the same frame
};

Shot takeShot(const ScratchDir& dir, double seconds, double tilt) {
    const std::string s = std::to_string(seconds), t = std::to_string(tilt);
    const auto bmp = dir / "shot.bmp";
    ExeResult shot = runBrimmora({"--screenshot", bmp.string(), "--scene", "Game", "--drink",
                                  std::to_string(kOrangeJuice), "--seconds", s, "--tilt", t},
                                 dir);
    EXPECT_EQ(shot.exitCode, 0) << shot.errors;
    const auto script = dir.write("tilt.jsonl", accelLine(tilt));
    const auto trace = dir / "trace.jsonl";
    ExeResult run =
        runBrimmora({"--headless", "--scene", "Game", "--drink", std::to_string(kOrangeJuice),
                     "--seconds", s, "--replay", script.string(), "--trace", trace.string()},
                    dir);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    auto records = readTrace(trace);
    Shot result{
        Picture::read(readFile(bmp)),
        records.empty() ? nlohmann::json() : records.back().value("drink", nlohmann::json())};
    return result;
}

TEST(Screenshot, IsTheReferenceScreen) {
    ScratchDir dir("screenshot_size");
    Shot shot = takeShot(dir, 0.5, 0);
    EXPECT_EQ(shot.picture.width, 1080);
    EXPECT_EQ(shot.picture.height, 1920);
}

class ScreenshotFill : public testing::TestWithParam<double> {};

// Where a surface `full` of the vessel high stands on screen, as a share of its height from the
// bottom edge: the drink camera frames the vessel so that its empty line (0.05) stands at 0.1 of
// the screen and a full glass's surface (0.8) at 0.81.
double screenLevel(double full) {
    return 0.1 + (full - 0.05) * (0.81 - 0.1) / (0.8 - 0.05);
}

// Upright, the liquid fills the vessel up to relativeSpace of its height, as the camera frames it.
TEST_P(ScreenshotFill, ShareOfJuiceFollowsRelativeSpace) {
    ScratchDir dir("screenshot_fill");
    Shot shot = takeShot(dir, GetParam(), 0);
    ASSERT_FALSE(shot.picture.pixels.empty());
    ASSERT_TRUE(shot.drink.contains("relativeSpace")) << shot.drink;
    const double full = shot.drink["relativeSpace"].get<double>();
    const double level = std::clamp(screenLevel(full), 0.0, 1.0);
    const double dock = kBottomRows / 1920.0;
    const double expected = std::max(0.0, level - dock) / (1 - dock);
    // Floating things and the display cover a little of the drink.
    EXPECT_NEAR(juiceShare(shot.picture), expected, 0.04) << "relativeSpace " << full;
}

INSTANTIATE_TEST_SUITE_P(Seconds, ScreenshotFill, testing::Values(0.5, 1.2, 2.0, 3.5));

class ScreenshotTilt : public testing::TestWithParam<double> {};

// The drink's camera turns with the phone, so the level surface leans on screen by the tilt.
TEST_P(ScreenshotTilt, SurfaceLeansWithTheTilt) {
    ScratchDir dir("screenshot_tilt");
    const double tilt = GetParam();
    Shot shot = takeShot(dir, 1.5, tilt);
    ASSERT_FALSE(shot.picture.pixels.empty());
    ASSERT_TRUE(shot.drink.contains("angle")) << shot.drink;
    EXPECT_NEAR(shot.drink["angle"].get<double>(), tilt, 0.5);
    EXPECT_NEAR(surfaceLeanDegrees(shot.picture), tilt, 1.5);
}

INSTANTIATE_TEST_SUITE_P(Degrees, ScreenshotTilt, testing::Values(-30.0, -12.0, 0.0, 8.0, 25.0),
                         [](const auto& param) {
                             const int d = static_cast<int>(param.param);
                             return (d < 0 ? "Right" : "Left") + std::to_string(std::abs(d));
                         });

// The colour bars of the test camera's pattern that an upright 16:9 picture covering the portrait
// screen shows: cyan, green and magenta, none of which the game draws itself.
struct BarShares {
    double cyan = 0, green = 0, magenta = 0;
};

BarShares barSharesAboveTheDrink(const Picture& p) {
    BarShares s;
    std::size_t n = 0;
    // Below the display's top row and above the liquid, which fills about the lower half.
    for (int y = 400; y < 700; y += 2)
        for (int x = 0; x < p.width; x += 2) {
            const Rgb& c = p.at(x, y);
            ++n;
            s.cyan += c.r < 60 && c.g > 180 && c.b > 180;
            s.green += c.r < 60 && c.g > 180 && c.b < 60;
            s.magenta += c.r > 180 && c.g < 60 && c.b > 180;
        }
    s.cyan /= static_cast<double>(n);
    s.green /= static_cast<double>(n);
    s.magenta /= static_cast<double>(n);
    return s;
}

// The camera button tapped and the permission granted: the test camera's bars fill the
// background behind the drink, and the trace of the same run says the camera plays.
TEST(ScreenshotCamera, TheTestPatternShowsBehindTheDrink) {
    ScratchDir dir("screenshot_camera");
    const auto script = dir.write("camera.jsonl",
                                  "{\"t\":0.3,\"tap\":\"UICameraButton\"}\n"
                                  "{\"t\":0.4,\"permission\":\"grant\"}\n");
    const std::vector<std::string> common{
        "--scene", "Game", "--drink", std::to_string(kOrangeJuice), "--seconds", "1"};
    auto withCamera = [&](std::vector<std::string> args) {
        args.insert(args.end(), common.begin(), common.end());
        return args;
    };
    const auto on = dir / "on.bmp", off = dir / "off.bmp";
    ExeResult shot =
        runBrimmora(withCamera({"--screenshot", on.string(), "--replay", script.string()}), dir);
    ASSERT_EQ(shot.exitCode, 0) << shot.errors;
    ExeResult plain = runBrimmora(withCamera({"--screenshot", off.string()}), dir);
    ASSERT_EQ(plain.exitCode, 0) << plain.errors;

    const BarShares seen = barSharesAboveTheDrink(Picture::read(readFile(on)));
    EXPECT_GT(seen.cyan, 0.1);
    EXPECT_GT(seen.green, 0.2);
    EXPECT_GT(seen.magenta, 0.1);
    const BarShares none = barSharesAboveTheDrink(Picture::read(readFile(off)));
    EXPECT_EQ(none.cyan + none.green + none.magenta, 0);
    // With the camera off its empty picture draws nothing: the backdrop shows, not a white sheet.
    const Picture offPicture = Picture::read(readFile(off));
    int white = 0, samples = 0;
    for (int x = 0; x < offPicture.width; x += 8, ++samples) {
        const Rgb& c = offPicture.at(x, 500);
        white += c.r == 255 && c.g == 255 && c.b == 255;
    }
    EXPECT_LT(white, samples / 10);

    // The headless run of the same script: the same trace every time, whenever the camera's
    // pictures arrive, with the request and the playing camera in it.
    std::string traces[2];
    for (int i = 0; i < 2; ++i) {
        const auto trace = dir / ("trace" + std::to_string(i) + ".jsonl");
        ExeResult run = runBrimmora(
            withCamera({"--headless", "--replay", script.string(), "--trace", trace.string()}),
            dir);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        traces[i] = readFile(trace);
    }
    EXPECT_EQ(traces[0], traces[1]);
    auto records = readTrace(dir / "trace0.jsonl");
    ASSERT_FALSE(records.empty());
    int requests = 0;
    for (const auto& r : records) requests += r.contains("permission");
    EXPECT_EQ(requests, 1);
    const nlohmann::json camera = records.back()["camera"];
    EXPECT_EQ(camera["playing"], true) << camera;
    EXPECT_EQ(camera["rotation"], 0.0) << camera;
    EXPECT_EQ(camera["uv"], nlohmann::json::parse("[0,0,1,1]")) << camera;
    EXPECT_NEAR(camera["aspect"].get<double>(), 1.7778, 1e-3) << camera;
}

// The selection screen of a fresh installation: the lock overlays darken exactly the locked cells
// of the first page (3 to 5 and 9 to 11), measured on a strip of each cell's card beside its
// picture. The cells sit three by four around the middle of the pages' window.
TEST(ScreenshotSelect, LockOverlaysDarkenExactlyTheLockedCellsOfTheFirstPage) {
    ScratchDir dir("screenshot_select");
    const auto bmp = dir / "select.bmp";
    ExeResult shot =
        runBrimmora({"--screenshot", bmp.string(), "--scene", "Select", "--seconds", "0.5"}, dir);
    ASSERT_EQ(shot.exitCode, 0) << shot.errors;
    const Picture p = Picture::read(readFile(bmp));
    ASSERT_EQ(p.width, 1080);
    ASSERT_EQ(p.height, 1920);
    auto brightness = [&](int cx, int cy) {
        double sum = 0;
        int n = 0;
        for (int y = cy - 10; y <= cy + 10; ++y)
            for (int x = cx - 4; x <= cx + 4; ++x, ++n) {
                const Rgb& c = p.at(x, y);
                sum += 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
            }
        return sum / n;
    };
    constexpr int kWindowCentreX = 540, kWindowCentreY = 1920 / 2 + 80;  // from the top
    for (int i = 0; i < 12; ++i) {
        const int column = i % 3, row = i / 3;
        const int cx = kWindowCentreX + (column - 1) * 264 - 100;
        const int cy = kWindowCentreY - static_cast<int>((1.5 - row) * 320);
        const bool locked = (i >= 3 && i <= 5) || (i >= 9 && i <= 11);
        const double b = brightness(cx, cy);
        if (locked)
            EXPECT_LT(b, 150) << "cell " << i;
        else
            EXPECT_GT(b, 180) << "cell " << i;
    }
}

// The ingredient panel, opened by its tab, stands on the dock: its cream body fills the strip
// beside its rows (left of the buttons) and its row of cards; closed, the drink shows there.
TEST(ScreenshotIngredients, TheOpenPanelIsDrawnAboveTheDock) {
    ScratchDir dir("screenshot_ingredients");
    const auto script = dir.write("open.jsonl", "{\"t\":0.5,\"tap\":\"f_button\"}\n");
    const auto creamShare = [&](bool open) {
        const auto bmp = dir / (open ? "open.bmp" : "closed.bmp");
        std::vector<std::string> args = {"--screenshot", bmp.string(), "--scene",
                                         "Game",         "--drink",    std::to_string(kOrangeJuice),
                                         "--seconds",    "1.5"};
        if (open) args.insert(args.end(), {"--replay", script.string()});
        ExeResult shot = runBrimmora(args, dir);
        EXPECT_EQ(shot.exitCode, 0) << shot.errors;
        const Picture p = Picture::read(readFile(bmp));
        if (p.height != 1920) return -1.0;
        // Left of the rows, from the top of one row down to the dock (rows from the top).
        std::size_t cream = 0, all = 0;
        for (int y = 1320; y < 1690; ++y)
            for (int x = 16; x < 44; ++x, ++all) {
                const Rgb& c = p.at(x, y);
                cream += c.r > 240 && c.g > 235 && c.b > 215 && c.b < 245;
            }
        return static_cast<double>(cream) / static_cast<double>(all);
    };
    EXPECT_GT(creamShare(true), 0.9);
    EXPECT_LT(creamShare(false), 0.1);
}

// The free-coins dialog opened by a tap: its cream card covers the middle of the screen and a dim
// sheet the rest; closed again by its close button, neither shows.
TEST(ScreenshotDialog, TheOpenDialogsCardCoversTheCentreOverADimmedScreen) {
    ScratchDir dir("screenshot_dialog");
    auto isCard = [](const Rgb& c) { return c.r > 240 && c.g > 230 && c.r - c.b >= 12; };
    auto measure = [&](const std::string& replay) {
        const auto script = dir.write("dialog.jsonl", replay);
        const auto bmp = dir / "dialog.bmp";
        ExeResult shot = runBrimmora({"--screenshot", bmp.string(), "--scene", "Game", "--seconds",
                                      "1.2", "--replay", script.string()},
                                     dir);
        EXPECT_EQ(shot.exitCode, 0) << shot.errors;
        const Picture p = Picture::read(readFile(bmp));
        EXPECT_EQ(p.width, 1080);
        std::pair<double, double> cardAndCorner{0, 0};
        if (p.width != 1080) return cardAndCorner;
        int n = 0;
        for (int y = 800; y < 1100; y += 2)
            for (int x = 240; x < 840; x += 2, ++n) cardAndCorner.first += isCard(p.at(x, y));
        cardAndCorner.first /= n;
        // Beside the card, between the display's top row and the dock.
        n = 0;
        for (int y = 1400; y < 1600; y += 2)
            for (int x = 20; x < 1060; x += 4, ++n) {
                const Rgb& c = p.at(x, y);
                cardAndCorner.second += 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
            }
        cardAndCorner.second /= n;
        return cardAndCorner;
    };
    const auto [plainCard, plainBeside] = measure("");
    const auto [openCard, openBeside] = measure("{\"t\":0.4,\"tap\":\"popupOpenInGame\"}\n");
    const auto [closedCard, closedBeside] =
        measure("{\"t\":0.4,\"tap\":\"popupOpenInGame\"}\n{\"t\":0.8,\"tap\":\"close_\"}\n");
    EXPECT_LT(plainCard, 0.02);
    EXPECT_GT(openCard, 0.6);
    EXPECT_LT(openBeside, plainBeside * 0.7) << "the sheet dims what is beside the card";
    EXPECT_LT(closedCard, 0.02);
    EXPECT_NEAR(closedBeside, plainBeside, plainBeside * 0.1);
}

// A glass chosen in the glass panel and tinted with the colour picker is drawn over the drink in
// that tint: along the glass's left wall the picture is blue where the untinted glass is white.
TEST(ScreenshotGlass, ATintedGlassIsDrawnInItsTintOverTheDrink) {
    ScratchDir dir("screenshot_glass");
    constexpr int kCola = 1;
    // Open the glass tab (glass 1 is on from the start), then close it again...
    const std::string untintedReplay =
        "{\"t\":1,\"tap\":\"g_butoon\"}\n{\"t\":2.5,\"tap\":\"g_butoon\"}\n";
    // ...or tap glass 1 to tint it and drag to the square's top right (saturation and value 1 at
    // the picker's starting hue: a strong sky blue) before closing.
    const std::string tintedReplay =
        "{\"t\":1,\"tap\":\"g_butoon\"}\n{\"t\":1.5,\"tap\":\"GlassCell(Clone)\"}\n"
        "{\"t\":2,\"touch\":\"began\",\"x\":910,\"y\":1210}\n"
        "{\"t\":2.1,\"touch\":\"moved\",\"x\":1000,\"y\":1300}\n"
        "{\"t\":2.2,\"touch\":\"ended\",\"x\":1000,\"y\":1300}\n{\"t\":2.5,\"tap\":\"g_butoon\"}\n";
    struct GlassShot {
        Picture picture;
        nlohmann::json glass;
    };
    auto take = [&](const std::string& name, const std::string& replay) {
        const auto bmp = dir / (name + ".bmp"), trace = dir / (name + ".jsonl");
        ExeResult run =
            runBrimmora({"--screenshot", bmp.string(), "--scene", "Game", "--drink",
                         std::to_string(kCola), "--seconds", "3", "--replay",
                         dir.write(name + "_in.jsonl", replay).string(), "--trace", trace.string()},
                        dir);
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        const auto records = readTrace(trace);
        return GlassShot{
            Picture::read(readFile(bmp)),
            records.empty() ? nlohmann::json() : records.back().value("glass", nlohmann::json())};
    };
    const GlassShot plain = take("plain", untintedReplay), blue = take("blue", tintedReplay);
    ASSERT_EQ(plain.picture.width, 1080);
    ASSERT_EQ(blue.picture.width, 1080);
    EXPECT_EQ(plain.glass["sprite"], "glass_1");
    EXPECT_EQ(plain.glass["color"], nlohmann::json({1.0, 1.0, 1.0, 1.0}));
    ASSERT_EQ(blue.glass["sprite"], "glass_1");
    EXPECT_FALSE(blue.glass["picker"].get<bool>());
    const auto tint = blue.glass["color"];
    EXPECT_NEAR(tint[0].get<double>(), 0.0, 0.02);
    EXPECT_NEAR(tint[1].get<double>(), 0.7, 0.02);
    EXPECT_NEAR(tint[2].get<double>(), 1.0, 0.02);

    // The median colour of the glass's left wall (a half-opaque white bar), below the surface.
    auto wall = [](const Picture& p) {
        std::vector<int> r, g, b;
        for (int y = 600; y < 1400; y += 4)
            for (int x = 86; x <= 98; x += 2) {
                const Rgb& c = p.at(x, y);
                r.push_back(c.r), g.push_back(c.g), b.push_back(c.b);
            }
        auto median = [](std::vector<int>& v) {
            std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
            return v[v.size() / 2];
        };
        return Rgb{median(r), median(g), median(b)};
    };
    const Rgb white = wall(plain.picture), tinted = wall(blue.picture);
    // Untinted: the white glass lightens the brown drink, red stays above blue.
    EXPECT_GT(white.r, white.b);
    // Tinted: the red of the white glass is gone, its blue stays: the wall reads blue.
    EXPECT_LT(tinted.r, white.r - 40) << tinted.r << " " << white.r;
    EXPECT_GT(tinted.b, tinted.r + 40) << tinted.b << " " << tinted.r;
    EXPECT_NEAR(tinted.b, white.b, 25);
}

// The game draws at the screen's own portrait shape: the picture is the screen's size and no
// row or column along its edges is a letterbox bar.
class ScreenshotShape : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ScreenshotShape, FillsTheScreenWithoutBars) {
    const auto [width, height] = GetParam();
    ScratchDir dir("screenshot_shape");
    const auto bmp = dir / "shot.bmp";
    const std::string screen = std::to_string(width) + "x" + std::to_string(height);
    ExeResult shot =
        runBrimmora({"--screenshot", bmp.string(), "--scene", "Game", "--drink",
                     std::to_string(kOrangeJuice), "--seconds", "3", "--screen", screen},
                    dir);
    ASSERT_EQ(shot.exitCode, 0) << shot.errors;
    const Picture p = Picture::read(readFile(bmp));
    ASSERT_EQ(p.width, width);
    ASSERT_EQ(p.height, height);
    // The bars' near-black.
    auto bar = [](const Rgb& c) { return c.r < 16 && c.g < 16 && c.b < 16; };
    int barPixels = 0;
    for (int x = 0; x < width; x += 4) barPixels += bar(p.at(x, 0)) + bar(p.at(x, height - 1));
    for (int y = 0; y < height; y += 4) barPixels += bar(p.at(0, y)) + bar(p.at(width - 1, y));
    EXPECT_EQ(barPixels, 0) << screen;
    // The drink spans the glass's width at mid-height.
    int juice = 0;
    for (int x = width / 10; x < width - width / 10; ++x) juice += isJuice(p.at(x, height / 2));
    EXPECT_GT(juice, width * 7 / 10) << screen;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotShape,
                         testing::Values(std::pair{1080, 2340}, std::pair{1080, 1920},
                                         std::pair{1536, 2048}));

// A glass a tenth full, upright, on a tall phone: the drink shows above the dock, from the glass's
// floor up to its surface, so a low glass does not look empty.
TEST(ScreenshotLowDrink, ATenthFullShowsAboveTheBottomEdge) {
    ScratchDir dir("screenshot_low");
    const auto bmp = dir / "shot.bmp", trace = dir / "trace.jsonl";
    // The first filling passes a tenth of the vessel at 0.28 s.
    ExeResult shot = runBrimmora(
        {"--screenshot", bmp.string(), "--scene", "Game", "--drink", std::to_string(kOrangeJuice),
         "--seconds", "0.28", "--screen", "1080x2340", "--trace", trace.string()},
        dir);
    ASSERT_EQ(shot.exitCode, 0) << shot.errors;
    const auto records = readTrace(trace);
    ASSERT_FALSE(records.empty());
    const double fill = records.back()["drink"]["relativeSpace"].get<double>();
    EXPECT_NEAR(fill, 0.1, 0.02);
    const Picture p = Picture::read(readFile(bmp));
    ASSERT_EQ(p.height, 2340);
    const int surface = static_cast<int>(screenLevel(fill) * p.height);
    const int floor = static_cast<int>(0.1 * p.height);
    const int dock = 180 * p.width / 1080;
    EXPECT_GT(floor, dock) << "the floor stands above the dock";
    auto share = [&](int fromBottom, int toBottom) {
        int juice = 0, all = 0;
        for (int y = p.height - toBottom; y < p.height - fromBottom; ++y)
            for (int x = 460; x < 620; x += 2, ++all) juice += isJuice(p.at(x, y));
        return static_cast<double>(juice) / all;
    };
    // The glass's floor takes the rows below it; the drink shows between it and the surface (a
    // refill's pour stirs the surface a little).
    EXPECT_GT(share(floor + 20, surface - 40), 0.75)
        << "below the surface, " << surface << " rows up";
    EXPECT_LT(share(surface + 20, surface + 80), 0.1) << "above the surface";
}

// A picture with a sprite drawn as a placeholder is not the one asked for: nothing is written
// and the run fails, naming what was missing.
TEST(ScreenshotFailure, ASpriteThatCannotBeLoadedWritesNoPicture) {
    ScratchDir dir("screenshot_missing");
    const fs::path assets = dir / "assets";
    fs::copy(BRIMMORA_ASSET_DIR, assets, fs::copy_options::recursive);
    fs::remove(assets / "sprites" / "coin.svg");
    const auto png = dir / "shot.png";
    ExeResult shot = runBrimmora({"--screenshot", png.string(), "--assets", assets.string(),
                                  "--scene", "Game", "--seconds", "0.5"},
                                 dir);
    EXPECT_EQ(shot.exitCode, 1) << shot.errors;
    EXPECT_NE(shot.errors.find("no picture written"), std::string::npos) << shot.errors;
    EXPECT_NE(shot.errors.find("sprite coin"), std::string::npos) << shot.errors;
    EXPECT_FALSE(fs::exists(png));
}

}  // namespace

#endif  // BRIMMORA_EXE
