#pragma once
// Runs the game's executable as a player's machine or CI would, in a scratch folder of its own.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>
#include "support/temp_folder.h"

namespace brimmora::testing {

namespace fs = std::filesystem;

// A fresh folder under the temporary directory, removed with the object.
class ScratchDir {
  public:
    explicit ScratchDir(const std::string& name)
        : path_(testing_support::makeTempFolder("brimmora_" + name)) {}
    ~ScratchDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    fs::path operator/(const std::string& file) const { return path_ / file; }
    // Writes a text file into the folder and returns its path.
    fs::path write(const std::string& file, const std::string& text) const {
        std::ofstream(path_ / file) << text;
        return path_ / file;
    }

  private:
    fs::path path_;
};

struct ExeResult {
    int exitCode = -1;
    std::string errors;  // what it wrote to stderr
    std::string output;  // what it wrote to stdout
};

inline std::string shellQuoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a program with the arguments and environment settings ("NAME=value"); stdout and stderr
// are kept in `output` and `errors`.
inline ExeResult runProgram(const fs::path& exe, const std::vector<std::string>& args,
                            const ScratchDir& dir, const std::vector<std::string>& env = {}) {
    const fs::path errFile = dir / "stderr.txt", outFile = dir / "stdout.txt";
    std::string command = "env";
    for (const std::string& e : env) command += " " + shellQuoted(e);
    command += " " + shellQuoted(exe.string());
    for (const std::string& a : args) command += " " + shellQuoted(a);
    command += " >" + shellQuoted(outFile.string()) + " 2>" + shellQuoted(errFile.string());
    int status = std::system(command.c_str());
    ExeResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.errors = readFile(errFile);
    result.output = readFile(outFile);
    return result;
}

// Runs the game's executable of the build tree.
inline ExeResult runBrimmora(const std::vector<std::string>& args, const ScratchDir& dir) {
    return runProgram(BRIMMORA_EXE, args, dir);
}

// A trace: one JSON object a line.
inline std::vector<nlohmann::json> readTrace(const fs::path& file) {
    std::vector<nlohmann::json> records;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) records.push_back(nlohmann::json::parse(line));
    return records;
}

}  // namespace brimmora::testing
