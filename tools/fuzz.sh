#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and UndefinedBehaviorSanitizer) and runs
# each for a bounded time, 60 seconds unless given: tools/fuzz.sh [seconds] [jobs]
# A target that finds a fault stops the script; its input is saved in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh test
seconds=${1:-60}
jobs=${2:-$(nproc)}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"

out=build/fuzz
mkdir -p "$out/findings"

# A few starting inputs per target, so the fuzzer begins from the shapes the game sees.
seed() {  # seed <target> <name> <bytes (printf format)>
    mkdir -p "$out/corpus/$1"
    # shellcheck disable=SC2059  # the bytes are a printf format by design
    printf "$3" >"$out/corpus/$1/$2"
}
seed host_callback_fuzz msg '\x10ok'
seed host_callback_fuzz fail '\x11no fill'
seed host_callback_fuzz channel '\x22{"channelName":"oppo","mail":"a@b.c","moreGames":true,"ysclBtn":false,"showMail":true,"showAdIcon":false,"showLogout":true,"platform":"Android"}'
seed host_callback_fuzz sequence '\x30\xff\x00\xff\x62{"channelName":"7"}\xff\x01x'
seed stored_values_fuzz scores '\x00150'
seed stored_values_fuzz fraction '\x030.3'
seed stored_values_fuzz mute '\x01True'
seed replay_line_fuzz play '{"t":4,"accel":[-0.98,0.17,0]}\n{"t":9,"key":"F"}\n{"t":1,"tap":"B"}\n{"t":2,"touch":"began","x":540,"y":960}\n{"t":2.1,"touch":"ended","x":540,"y":960}\n'
seed replay_line_fuzz recorded '{"t":0,"seed":7,"scene":"S"}\n{"t":0,"stored":{"Scores":"12","n":3}}\n{"t":0,"device":{"language":"Russian","width":720,"height":1280,"dpi":320}}\n{"t":0.016,"frames":[0.016,0.02,0.0125]}\n{"t":0.036,"frame":3,"touch":"stationary","x":5,"y":6,"finger":1}\n{"t":0.05,"frame":4,"host":"callMsg","arg":"ok"}\n{"t":0.05,"permission":"grant"}\n'
seed stored_values_fuzz settings '\x02{"channelName":"vivo","moreGames":true}'

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in host_callback_fuzz stored_values_fuzz replay_line_fuzz; do
    echo "== $target: ${seconds}s"
    "$out/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=1048576 -print_final_stats=1 -artifact_prefix="$out/findings/$target-" \
        "$out/corpus/$target"
done
