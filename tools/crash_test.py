#!/usr/bin/env python3
"""Progress survives kills and a small disk; run by tools/crash_test.sh, which makes the play.

    tools/crash_test.py WORK KILLS EXE SEED

WORK holds crash.jsonl, a buying, unlocking play from 400 coins. Its full run tells every value
each key takes and when (the run is deterministic). The play is then killed with SIGKILL at KILLS
random moments (from SEED), and after each kill the store must open without a corruption report
and every key must hold a value written no earlier than the last one the trace had reached. Last,
the play runs on a disk of 256 KiB (a tmpfs in a private mount namespace, skipped with a message
where none can be made) and the store must hold every last value its trace shows.
Exit 3: the play spends no coins or writes no other key (the caller tries the next seed).
"""
import json
import os
import random
import signal
import subprocess
import sys
import time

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


def root_is_a_mount_point():
    """Whether / is a mount point of its own, as the kernel lists them (/proc/self/mountinfo
    names mount points from the process's root). In a chroot whose folder is no mount point it
    is not, and unshare cannot make a private mount namespace there (making / private fails)."""
    try:
        with open("/proc/self/mountinfo") as mounts:
            return any(line.split()[4] == "/" for line in mounts if len(line.split()) > 4)
    except OSError:
        return False


def small_disk():
    """The play on a 256 KiB disk: saving goes on, and the store ends with the traced values."""
    if not root_is_a_mount_point():
        print("crash test: small disk skipped: / is not a mount point (a chroot?), so no private "
              "mount namespace can hold the tmpfs")
        return
    disk = os.path.join(work, "small-disk")
    os.makedirs(disk, exist_ok=True)
    trace = os.path.join(work, "small-disk.jsonl")
    store = os.path.join(disk, "store.sqlite")
    run = ('mount -t tmpfs -o size=256k tmpfs "$1" || exit 77; '
           '"$2" --headless --replay "$3" --seconds 300 --store "$1/store.sqlite" --trace "$4" '
           '2>/dev/null || exit 1; "$2" --store "$1/store.sqlite" --dump-store')
    r, why = None, "no unshare command"
    for unshare in (["unshare", "-m"], ["unshare", "-r", "-m"]):  # as root, else as a user
        try:
            r = subprocess.run(unshare + ["sh", "-c", run, "sh", disk, exe, script, trace],
                               capture_output=True, text=True)
        except FileNotFoundError:
            break
        if r.returncode != 77 and "unshare failed" not in r.stderr:
            break
        why = (r.stderr.strip().splitlines() or ["mount refused"])[-1]
        r = None
    if r is None:
        print(f"crash test: small disk skipped: no private mount namespace with a tmpfs ({why})")
        return
    if r.returncode != 0:
        sys.exit(f"crash test: the play on a small disk failed ({r.returncode}):\n{r.stderr}")
    stored = {k: str(v) for k, v in json.loads(r.stdout).items()}
    last, toasts = {}, 0
    for rec in records(trace):
        for key, value in rec.get("stored", {}).items():
            last[key] = str(value)
        toasts += sum(t.get("text") == "Progress cannot be saved" for t in rec.get("toasts", []))
    wrong = {k: (v, stored.get(k)) for k, v in last.items() if stored.get(k) != v}
    if wrong or toasts:
        sys.exit(f"crash test: on a small disk the store lost {len(wrong)} writes (traced, stored: "
                 f"{dict(list(wrong.items())[:4])}); "
                 f"toasts that progress cannot be saved: {toasts}")
    print(f"crash test: on a 256 KiB disk the store holds all {len(last)} keys as last traced "
          f"(Scores {last.get('Scores')})")


small_disk()
