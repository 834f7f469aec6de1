#!/usr/bin/env bash
# Tests of the real-printer script itself (its path is the second argument):
#   not-root  run by a user who is not root, it skips saying that it needs root;
#   signal    a signal while its clean-up waits for the scheduler to stop leaves no cups-pdf
#             settings in the CUPS folder and no temporary folder, and the run does not pass;
#   ending    SIGINT to its process group a moment after its test program ends, as its clean-up
#             starts, leaves no scheduler of its own running and none of its files.
# Exits 77 (skipped) where the machine cannot run the case, saying why.
set -u
mode=$1
script=$2
skip() { echo "SKIPPED: $*"; exit 77; }
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

not_root() {
  local expected="SKIPPED: the real-printer test cannot run here: it needs root (a private cupsd must start as root to run its backends)"
  local out rc
  # A user's usual PATH: cupsd and lpadmin live in sbin folders that it does not name.
  local user_path=/usr/local/bin:/usr/bin:/bin
  if [ "$(id -u)" -ne 0 ]; then
    out=$(env PATH=$user_path bash "$script" /bin/true 2>&1)
    rc=$?
  else
    command -v setpriv >/dev/null || skip "setpriv is missing, so the script cannot run as another user"
    getent passwd nobody >/dev/null || skip "the system has no user nobody"
    setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups true 2>/dev/null ||
      skip "setpriv cannot run a command as user nobody here"
    # A copy that user nobody can read wherever the sources are.
    local copy
    copy=$(mktemp -d) || skip "no temporary folder could be made"
    chmod 755 "$copy" && cp "$script" "$copy/script.sh" && chmod 755 "$copy/script.sh"
    out=$(cd / && env -i PATH=$user_path setpriv --reuid=nobody --regid="$(id -g nobody)" \
      --clear-groups bash "$copy/script.sh" /bin/true 2>&1)
    rc=$?
    rm -rf "$copy"
  fi
  [ "$rc" -eq 77 ] || fail "the script run by a user who is not root exited $rc, not 77 (skipped)"
  [ "$out" = "$expected" ] || fail "the script run by a user who is not root said \"$out\""
}

# A run of the script that skipped (no cupsd here, say) skips this test too, saying why.
skip_if_the_script_skipped() {
  local work=$1
  if grep -q "^SKIPPED:" "$work/log"; then
    cat "$work/log"
    rm -rf "$work"
    exit 77
  fi
}

# The script's cups-pdf settings are gone from the CUPS folder, and its temporary folder too.
expect_nothing_left() {
  local label=$1 work=$2 dir=$3
  [ -z "$(ls -A "$work/cups")" ] ||
    fail "$label: left in the CUPS folder: $(ls -A "$work/cups" | tr '\n' ' ')"
  [ -n "$dir" ] && [ ! -e "$dir" ] || fail "$label: the temporary folder $dir is left"
}

# Whether the process runs (or is stopped): one that has ended is no longer there, or is a
# zombie until its parent (here often pid 1, which reaps only every few seconds) takes its end.
# With a name, only a process of that name counts, so a pid that a new process took is not it.
runs() {
  local state
  [ -z "${2:-}" ] || [ "$(cat "/proc/$1/comm" 2>/dev/null)" = "$2" ] || return 1
  state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)
  [ -n "$state" ] && [ "$state" != Z ]
}

# The scheduler stops within 30 s, however busy the machine; one left over is named and
# killed here.
expect_scheduler_gone() {
  local label=$1 scheduler=$2
  local end=$((SECONDS + 30))
  while runs "$scheduler" cupsd && ((SECONDS < end)); do sleep 0.1; done
  if runs "$scheduler" cupsd; then
    fail "$label: the scheduler $scheduler is left running"
    kill -9 "$scheduler"
  fi
}

# Starts the script on the stand-in program in a session of its own, so that it has a process
# group of its own, as a terminal gives a command it runs, and no terminal that could stop it.
# A command run in the background starts with SIGINT ignored, which a script cannot trap, so it
# starts with SIGINT's default, as at a terminal. Sets `run` to its pid, also its group's.
start_script() {
  local work=$1
  PW_CUPS_CONFIG_DIR=$work/cups setsid env --default-signal=INT bash "$script" "$work/program" \
    >"$work/log" 2>&1 &
  run=$!
}

# Waits for the script to end, and sets `rc` to its exit code. One that has not ended within
# 90 s by the clock, however busy the machine, fails the case with what its group still runs;
# it is killed and its files go, and the case goes no further.
wait_for_script() {
  local label=$1 work=$2
  local end=$((SECONDS + 90))
  while runs "$run" && ((SECONDS < end)); do sleep 0.1; done
  if runs "$run"; then
    fail "$label: the script did not end within 90 s; its processes:" \
      "$(ps -eo pid=,pgid=,stat=,wchan:24=,args= | awk -v g="$run" '$2 == g' | tr '\n' ';')" \
      "it said: $(cat "$work/log")"
    kill -9 -- "-$run" 2>/dev/null
    local dir
    dir=$(cat "$work/dir" 2>/dev/null)
    [ -n "$dir" ] && rm -rf "$dir"
    rm -rf "$work"
    exit 1
  fi
  rc=0
  { wait "$run"; } 2>/dev/null || rc=$?
}

# Interrupts the script with `signal` while its clean-up waits for a scheduler that cannot stop.
interrupted_clean_up() {
  local signal=$1
  local work
  work=$(mktemp -d) || skip "no temporary folder could be made"
  mkdir "$work/cups"
  # Stands in for the test program: notes the scheduler's folder and the CUPS folder, freezes
  # the scheduler so that it cannot stop when asked, and ends once it is frozen, so the
  # clean-up begins.
  cat >"$work/program" <<PROGRAM
#!/bin/sh
dir=\$(dirname "\$PW_CUPS_OUTPUT")
echo "\$dir" >"$work/dir"
ls -A "$work/cups" >"$work/cups-during"
# The pid the clean-up signals: a pattern match may also catch a child of the scheduler
# that it has forked and not yet turned into another program.
pid=\$(cat "\$dir/cupsd.pid") || exit 1
echo "\$pid" >"$work/scheduler"
kill -STOP "\$pid"
# Ends only once the kernel reports the scheduler stopped. On a busy machine it may not have
# run since; the clean-up's SIGTERM would then be pending beside the SIGSTOP, the kernel
# delivers the lower-numbered SIGTERM first, and the scheduler takes it before it stops.
state=
for _ in \$(seq 600); do
  state=\$(sed 's/.*) //' "/proc/\$pid/stat" 2>/dev/null | cut -d' ' -f1)
  [ "\$state" = T ] && exit 0
  [ -z "\$state" ] || [ "\$state" = Z ] && break
  sleep 0.1
done
echo "the stand-in test program: the scheduler \$pid did not stop within 60 s of SIGSTOP" \\
  "(its state: \${state:-gone})" >&2
exit 1
PROGRAM
  chmod 755 "$work/program"
  local run rc
  start_script "$work"
  local scheduler="" asked=""
  # Longer than the stand-in waits for the scheduler to stop, so that its word is in the log.
  for _ in $(seq 1200); do
    if [ -z "$scheduler" ] && [ -s "$work/scheduler" ]; then
      scheduler=$(cat "$work/scheduler")
    fi
    # The clean-up asked the frozen scheduler to stop (SIGTERM waits on it) and now waits.
    if [ -n "$scheduler" ]; then
      local pending
      pending=$(awk '/^ShdPnd:/ { print $2 }' "/proc/$scheduler/status" 2>/dev/null)
      if [ -n "$pending" ] && (( 0x$pending & (1 << 14) )); then
        asked=1
        break
      fi
    fi
    kill -0 "$run" 2>/dev/null || break
    sleep 0.1
  done
  if [ -n "$asked" ]; then
    kill "-$signal" -- "-$run"
  else
    kill -TERM -- "-$run" 2>/dev/null
  fi
  wait_for_script "SIG$signal" "$work"
  skip_if_the_script_skipped "$work"

  local dir
  dir=$(cat "$work/dir" 2>/dev/null)
  if [ -z "$asked" ]; then
    fail "SIG$signal: the clean-up never asked the scheduler to stop; the script said: $(cat "$work/log")"
  else
    [ "$rc" -ne 0 ] && [ "$rc" -ne 77 ] ||
      fail "SIG$signal: the interrupted run exited $rc, as a run that passed or skipped"
    grep -q '^cups-pdf-pwtest.*\.conf$' "$work/cups-during" ||
      fail "SIG$signal: the script did not write its cups-pdf settings in the CUPS folder given"
    expect_nothing_left "SIG$signal" "$work" "$dir"
  fi
  # The script kills the scheduler it could not stop.
  [ -n "$scheduler" ] && expect_scheduler_gone "SIG$signal" "$scheduler"
  [ -n "$dir" ] && rm -rf "$dir"
  rm -rf "$work"
}

# Sends SIGINT to the script's process group, again and again, from `delay` seconds after its
# test program ends, so that it lands as the clean-up starts; the scheduler stops and the files
# go all the same.
interrupted_as_it_ends() {
  local delay=$1
  local work
  work=$(mktemp -d) || skip "no temporary folder could be made"
  mkdir "$work/cups"
  cat >"$work/program" <<PROGRAM
#!/usr/bin/env bash
dir=\$(dirname "\$PW_CUPS_OUTPUT")
echo "\$dir" >"$work/dir"
cat "\$dir/cupsd.pid" >"$work/scheduler" || exit 1
group=\$(cut -d' ' -f5 /proc/\$\$/stat)
program=\$\$
# Once the script has taken this program's end, a burst of SIGINT over its first moments.
(
  while kill -0 "\$program" 2>/dev/null; do :; done
  sleep $delay
  for _ in 1 2 3 4 5 6 7 8 9 10; do kill -INT -- -"\$group"; sleep 0.002; done
) >/dev/null 2>&1 &
exit 0
PROGRAM
  chmod 755 "$work/program"
  local run rc
  start_script "$work"
  wait_for_script "${delay}s" "$work"
  skip_if_the_script_skipped "$work"
  local dir scheduler
  dir=$(cat "$work/dir" 2>/dev/null)
  scheduler=$(cat "$work/scheduler" 2>/dev/null)
  if [ -z "$scheduler" ]; then
    fail "${delay}s: the scheduler's pid was not found; the script said: $(cat "$work/log")"
  else
    expect_scheduler_gone "${delay}s" "$scheduler"
  fi
  expect_nothing_left "${delay}s" "$work" "$dir"
  [ -n "$dir" ] && rm -rf "$dir"
  rm -rf "$work"
}

case $mode in
  not-root) not_root ;;
  signal)
    [ "$(id -u)" -eq 0 ] || skip "the real-printer script runs only as root"
    for signal in INT TERM HUP; do interrupted_clean_up "$signal"; done
    ;;
  ending)
    [ "$(id -u)" -eq 0 ] || skip "the real-printer script runs only as root"
    for delay in 0 0 0.002 0.005 0.01; do interrupted_as_it_ends "$delay"; done
    ;;
  *) echo "unknown case $mode"; exit 2 ;;
esac
[ "$failures" -eq 0 ] || exit 1
echo "PASSED"
