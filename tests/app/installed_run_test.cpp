// The executable away from the build tree: it finds its assets relative to itself or where it is
// told, says its version, and keeps progress in the store file it is given.
#ifdef BRIMMORA_EXE

#include <gtest/gtest.h>

#include "app/brimmora_exe.h"

namespace {

using brimmora::testing::ExeResult;
using brimmora::testing::readFile;
using brimmora::testing::readTrace;
using brimmora::testing::runBrimmora;
using brimmora::testing::runProgram;
using brimmora::testing::ScratchDir;
namespace fs = std::filesystem;

// Gives no drink and no replay script, so runs built on it differ only in which program starts and
// how it is told of its assets.
const std::vector<std::string> kShortRun = {"--headless", "--scene", "Game", "--seconds", "2"};

// Takes the arguments by value, so the shared list stays as it is and each run gets its own trace
// path.
std::vector<std::string> withTrace(std::vector<std::string> args, const fs::path& trace) {
    args.insert(args.end(), {"--trace", trace.string()});
    return args;
}

TEST(InstalledRun, VersionIsPrinted) {
    ScratchDir dir("version");
    ExeResult r = runBrimmora({"--version"}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test: text before the name would fail it.
    EXPECT_EQ(r.output.rfind("brimmora ", 0), 0u) << r.output;
    EXPECT_NE(r.output.find_first_of("0123456789"), std::string::npos) << r.output;
}

TEST(InstalledRun, MovedProgramNeedsItsAssetsAndPlaysTheSameWithThem) {
    ScratchDir dir("moved");
    const fs::path moved = dir / "brimmora";
    // Only the executable is copied, which leaves the scratch folder without an assets folder
    // beside it.
    fs::copy_file(BRIMMORA_EXE, moved);
    // The reference trace, made by the program in its build place; both later runs of the copy are
    // compared with it.
    ASSERT_EQ(runBrimmora(withTrace(kShortRun, dir / "here.jsonl"), dir).exitCode, 0);

    // The settings go straight after the shell's env command, so "-u" and the name remove the
    // variable. Without this, a value set on the machine running the tests could let the copy find
    // assets.
    ExeResult lost = runProgram(moved, kShortRun, dir, {"-u", "BRIMMORA_ASSETS"});
    EXPECT_EQ(lost.exitCode, 2);
    EXPECT_NE(lost.errors.find("no game assets found"), std::string::npos) << lost.errors;

    const fs::path assets = fs::path(BRIMMORA_EXE).parent_path() / "assets";
    ExeResult byVariable = runProgram(moved, withTrace(kShortRun, dir / "variable.jsonl"), dir,
                                      {"BRIMMORA_ASSETS=" + assets.string()});
    ASSERT_EQ(byVariable.exitCode, 0) << byVariable.errors;
    // Compares the files as whole text, so a difference in a single record or number fails.
    EXPECT_EQ(readFile(dir / "variable.jsonl"), readFile(dir / "here.jsonl"));

    std::vector<std::string> byOption = withTrace(kShortRun, dir / "option.jsonl");
    byOption.insert(byOption.end(), {"--assets", assets.string()});
    // The variable names a folder that does not exist, so success shows that the option wins over
    // it.
    ASSERT_EQ(runProgram(moved, byOption, dir, {"BRIMMORA_ASSETS=/nonexistent"}).exitCode, 0);
    EXPECT_EQ(readFile(dir / "option.jsonl"), readFile(dir / "here.jsonl"));
}

TEST(InstalledRun, StoreFileKeepsTheCoinsForTheNextRun) {
    ScratchDir dir("store");
    // Tip the glass on its side until it is drunk empty: that pays.
    const fs::path script = dir.write("drink.jsonl", "{\"t\":4,\"accel\":[-0.9848,0.1736,0]}\n");
    // Neither "made" nor "here" exists yet: the program has to create the folders as well as the
    // file.
    const fs::path store = dir / "made/here/progress.sqlite";
    // Each call uses the same script and store and changes only the trace name, so what the second
    // run starts with can only come from the first.
    auto run = [&](const char* trace) {
        return runBrimmora(
            {"--headless", "--scene", "Game", "--seconds", "10", "--replay", script.string(),
             "--store", store.string(), "--trace", (dir / trace).string()},
            dir);
    };
    ASSERT_EQ(run("first.jsonl").exitCode, 0);
    ASSERT_TRUE(fs::exists(store));
    const auto first = readTrace(dir / "first.jsonl");
    ASSERT_FALSE(first.empty());
    // The first record precedes any play, so it shows the balance as loaded: zero for a new store.
    EXPECT_EQ(first.front()["coins"], 0.0);
    const double earned = first.back()["coins"].get<double>();
    ASSERT_GT(earned, 0);

    ASSERT_EQ(run("second.jsonl").exitCode, 0);
    const auto second = readTrace(dir / "second.jsonl");
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.front()["coins"], earned);
    // The same script earns the same again on top of the kept coins: if the first run earned 3,
    // the second starts at 3 and ends at 6.
    EXPECT_EQ(second.back()["coins"], 2 * earned);
}

TEST(InstalledRun, DumpStorePrintsTheValuesOrFailsOnAProblem) {
    ScratchDir dir("dump_store");
    const fs::path store = dir / "progress.sqlite";
    // A short run without input, just to create the store that is dumped next.
    ASSERT_EQ(
        runBrimmora(
            {"--headless", "--scene", "Game", "--seconds", "0.5", "--store", store.string()}, dir)
            .exitCode,
        0);
    ExeResult good = runBrimmora({"--store", store.string(), "--dump-store"}, dir);
    ASSERT_EQ(good.exitCode, 0) << good.errors;
    // Parsing throws on anything but JSON, so stdout must hold the values and no other text.
    const auto values = nlohmann::json::parse(good.output);
    EXPECT_TRUE(values.is_object());
    EXPECT_TRUE(values.contains("mute_sound")) << values;

    // The file exists but lacks the SQLite header, so this exercises an unreadable store, not an
    // absent one.
    const fs::path broken = dir.write("broken.sqlite", std::string(4096, 'x'));
    ExeResult bad = runBrimmora({"--store", broken.string(), "--dump-store"}, dir);
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.errors.find("corrupt"), std::string::npos) << bad.errors;
}

TEST(InstalledRun, RandomPlayIsReplayedByItsRecording) {
    ScratchDir dir("random_play");
    auto play = [&](const char* record, const char* trace) {
        return runBrimmora({"--headless", "--random-play", "--seed", "11", "--seconds", "90",
                            "--record", (dir / record).string(), "--trace", (dir / trace).string()},
                           dir);
    };
    ExeResult first = play("first.jsonl", "first-trace.jsonl");
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    EXPECT_NE(first.errors.find("soak: {"), std::string::npos) << first.errors;
    ASSERT_EQ(play("second.jsonl", "second-trace.jsonl").exitCode, 0);
    // Equal recordings show that the seed alone decides the random input.
    EXPECT_EQ(readFile(dir / "first.jsonl"), readFile(dir / "second.jsonl"));

    // Neither the seed nor random play is given here, so all input has to come from the recording.
    ASSERT_EQ(runBrimmora({"--headless", "--replay", (dir / "first.jsonl").string(), "--seconds",
                           "90", "--trace", (dir / "replayed.jsonl").string()},
                          dir)
                  .exitCode,
              0);
    const auto played = readTrace(dir / "first-trace.jsonl");
    EXPECT_EQ(readTrace(dir / "replayed.jsonl"), played);
    std::set<std::string> scenes;
    for (const auto& r : played) scenes.insert(r["scene"].get<std::string>());
    // Keeps the comparison meaningful: a run that never left its first scene would not show that
    // replay survives a scene change.
    EXPECT_GE(scenes.size(), 2u);
}

}  // namespace

#endif  // BRIMMORA_EXE
