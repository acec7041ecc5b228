#!/usr/bin/env bash
# Progress survives a kill: tools/crash_test.sh [N] [BUILD]
# A long headless random play that earns and spends coins and unlocks items runs with --store on a
# fresh file and is killed with SIGKILL at N random moments (default 50). After each kill the store
# must open without a corruption report, and the coin balance and every key the game wrote must
# hold a value written no earlier than the last one the run's trace had reached before the kill
# (the run is deterministic, so a full run beforehand tells every value each key takes and when).
# CRASH_SEED picks the play and the moments; it is printed so a failure can be repeated.
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-50}
build=${2:-build/default}
seed=${CRASH_SEED:-$RANDOM}
exe="$build/brimmora"
[ -x "$exe" ] || { echo "crash test: no $exe (build the default preset first)" >&2; exit 2; }
work=$(mktemp -d)
# Kept when the test fails, for a look at the store and the traces.
# shellcheck disable=SC2154  # status is set inside the trap itself
trap 'status=$?; [ $status -eq 0 ] && rm -rf "$work" || echo "crash test: files kept in $work" >&2' EXIT

# The play: random taps on the listed buttons and the rest, from enough coins to buy with. A seed
# whose play buys nothing is passed over for the next.
attempt() {
rm -rf "${work:?}"/*
echo "crash test: $kills kills, CRASH_SEED=$seed"
echo '{"t":0,"stored":{"Scores":"400"}}' >"$work/coins.jsonl"
"$exe" --headless --random-play --seed "$seed" --seconds 300 --replay "$work/coins.jsonl" \
    --record "$work/play.jsonl" 2>"$work/play.log" ||
    { grep '^soak:' "$work/play.log" >&2; echo "crash test: the random play failed" >&2; exit 1; }
cat "$work/coins.jsonl" "$work/play.jsonl" >"$work/crash.jsonl"

python3 - "$work" "$kills" "$exe" "$seed" <<'PY'
import json, os, random, signal, subprocess, sys, time
work, kills, exe, seed = sys.argv[1], int(sys.argv[2]), sys.argv[3], int(sys.argv[4])
rng = random.Random(seed)
script = os.path.join(work, "crash.jsonl")

def play(store, trace):
    return subprocess.Popen([exe, "--headless", "--replay", script, "--seconds", "300", "--store", store,
                             "--trace", trace],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

def records(path):
    """The complete trace records, in order (a line the kill cut short is dropped)."""
    out = []
    if not os.path.exists(path):  # killed before it began
        return out
    with open(path, "rb") as f:
        for raw in f:
            if not raw.endswith(b"\n"):
                break
            out.append(json.loads(raw))
    return out

def dump(store):
    r = subprocess.run([exe, "--store", store, "--dump-store"], capture_output=True, text=True)
    return r.returncode, r.stderr, {k: str(v) for k, v in (json.loads(r.stdout) if r.returncode == 0 else {}).items()}

def remove(store):
    for suffix in ("", "-wal", "-shm"):
        if os.path.exists(store + suffix):
            os.remove(store + suffix)

# The full run: every write it makes, key -> [(frame, value)], and how long it takes.
start = time.monotonic()
ref_store, ref_trace = os.path.join(work, "reference.sqlite"), os.path.join(work, "reference.jsonl")
if play(ref_store, ref_trace).wait() != 0:
    sys.exit("crash test: the full run failed")
took = time.monotonic() - start
reference = records(ref_trace)
writes = {}
for rec in reference:
    for key, values in rec.get("overwritten", {}).items():
        writes.setdefault(key, []).extend((rec["frame"], str(v)) for v in values)
    for key, value in rec.get("stored", {}).items():
        writes.setdefault(key, []).append((rec["frame"], str(value)))
initial = {"Scores": "400"}
code, errors, final = dump(ref_store)
if code != 0:
    sys.exit(f"crash test: the full run's store does not open cleanly:\n{errors}")
for key, history in writes.items():
    if final.get(key) != history[-1][1]:
        sys.exit(f"crash test: the full run's store holds {final.get(key)!r} for {key}, last written {history[-1][1]!r}")
coins = [float(v) for _, v in writes.get("Scores", [])]
spent = any(b < a for a, b in zip([400.0] + coins, coins))
others = sorted(k for k in writes if k != "Scores")
print(f"crash test: the play runs {len(reference)} frames in {took:.1f} s and writes {sum(map(len, writes.values()))} "
      f"values to {len(writes)} keys; coins spent: {'yes' if spent else 'no'}; other keys: {len(others)} "
      f"({', '.join(others[:4])}{', ...' if len(others) > 4 else ''})")
if not spent or not others:
    print("crash test: the play spends no coins or writes no other key")
    sys.exit(3)

survived = 0
for n in range(kills):
    store, trace = os.path.join(work, f"kill{n}.sqlite"), os.path.join(work, f"kill{n}.jsonl")
    proc = play(store, trace)
    time.sleep(rng.uniform(0.02, took * 0.98))
    proc.send_signal(signal.SIGKILL)
    proc.wait()
    reached = records(trace)
    last = reached[-1]["frame"] if reached else 0
    for a, b in zip(reached, reference):
        if a != b:
            sys.exit(f"crash test: kill {n}: frame {a['frame']} differs from the full run's")
    code, errors, stored = dump(store)
    if code != 0:
        sys.exit(f"crash test: kill {n} at frame {last}: the store does not open cleanly:\n{errors}")
    for key, history in writes.items():
        before = [v for f, v in history if f <= last]
        reached_value = before[-1] if before else initial.get(key)
        allowed = {v for f, v in history if f > last} | {reached_value}
        if not reached:  # killed before its first frame: the values it starts from may be unwritten
            allowed.add(None)
        if stored.get(key) not in allowed:
            sys.exit(f"crash test: kill {n} at frame {last}: {key} holds {stored.get(key)!r}, "
                     f"older than {reached_value!r} which the trace had reached")
    survived += 1
    remove(store)
print(f"crash test: {survived} of {kills} kills survived, every stored value no older than the trace")
PY
}
for _ in 1 2 3 4 5; do
    set +e
    attempt
    code=$?
    set -e
    [ $code -eq 3 ] || exit $code
    seed=$((seed + 1))
done
echo "crash test: five seeds in a row bought nothing" >&2
exit 1
