#!/usr/bin/env bash
# Runs the real-printer tests against a CUPS scheduler of their own: a private cupsd with
# cups-pdf queues that write into a temporary folder of their own, so the machine's own
# printers, settings and PDF folders are never touched. Says plainly why when this machine
# cannot run a scheduler, and exits 77 (skipped) then.
set -u
program=$1
shift
skip() { echo "SKIPPED: the real-printer test cannot run here: $*"; exit 77; }

# Root first: another user often has cupsd and lpadmin off the PATH, and they are not why.
[ "$(id -u)" -eq 0 ] ||
  skip "it needs root (a private cupsd must start as root to run its backends)"
PATH=$PATH:/usr/sbin:/sbin
command -v cupsd >/dev/null || skip "cupsd is not installed (scripts/setup installs it)"
command -v lpadmin >/dev/null || skip "lpadmin is not installed"
[ -x /usr/lib/cups/backend/cups-pdf ] || skip "the cups-pdf backend is not installed"
getent passwd lp >/dev/null || skip "the system has no lp user for cupsd"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -f "$ppd" ] || skip "the cups-pdf driver file $ppd is missing"
# cups-pdf reads its settings from the system's folder only. Another folder is for the test of
# this script's clean-up, which prints nothing.
cups_config=${PW_CUPS_CONFIG_DIR:-/etc/cups}

dir=
instance_conf=
stopping=
cleaning=
interrupted=
# The scheduler's files go before anything that can wait, and again once it has stopped (it
# may write while it stops). A signal to the process group may end an rm before its work, so
# the files go again until they are gone; the loops count in the shell itself for the same
# reason.
remove_files() {
  local attempt
  for ((attempt = 0; attempt < 20; attempt++)); do
    [ -n "$instance_conf" ] && rm -f "$instance_conf"
    [ -n "$dir" ] && rm -rf "$dir"
    { [ -z "$instance_conf" ] || [ ! -e "$instance_conf" ]; } &&
      { [ -z "$dir" ] || [ ! -e "$dir" ]; } && return
  done
}
# The pid is read by the shell itself: a signal to the process group would end a subshell
# that reads it, and the scheduler would be left running with its pid file gone.
read_pid() {
  [ -z "$stopping" ] && [ -n "$dir" ] && [ -f "$dir/cupsd.pid" ] &&
    read -r stopping <"$dir/cupsd.pid" 2>/dev/null
  return 0
}
# Whether the scheduler still runs: an ended one may stay a zombie for a while where pid 1
# reaps slowly, and its pid may then go to another process, which is not it.
scheduler_runs() {
  local comm stat
  read -r comm 2>/dev/null <"/proc/$stopping/comm" && [ "$comm" = cupsd ] || return 1
  read -r stat 2>/dev/null <"/proc/$stopping/stat" || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}
cleanup() {
  cleaning=1
  read_pid
  [ -n "$stopping" ] && scheduler_runs && kill "$stopping" 2>/dev/null
  remove_files
  if [ -n "$stopping" ]; then
    local tick
    for ((tick = 0; tick < 100; tick++)); do
      [ -z "$interrupted" ] && scheduler_runs || break
      sleep 0.1
    done
    scheduler_runs && kill -9 "$stopping"
    stopping=
  fi
  remove_files
  # A run that a signal stopped never passes.
  [ -z "$interrupted" ] || exit "$interrupted"
}
# A signal before the clean-up stops the run there; one during it waits no longer for the
# scheduler, which is killed, and the clean-up goes on to its end.
interrupt() {
  interrupted=$1
  if [ -n "$cleaning" ]; then
    read_pid
    [ -n "$stopping" ] && scheduler_runs && kill -9 "$stopping" 2>/dev/null
    return
  fi
  cleanup
}
trap cleanup EXIT
trap 'interrupt 129' HUP
trap 'interrupt 130' INT
trap 'interrupt 143' TERM

dir=$(mktemp -d /tmp/pwcups.XXXXXX) || skip "no temporary folder could be made"
mkdir -p "$dir"/{spool,pdfspool,cache,state,log,tmp,config,out}
# A queue whose device is "cups-pdf:/NAME" reads "cups-pdf-NAME.conf" in cups-pdf's folder, so
# the queues of this scheduler get a name no other queue has, and settings of their own that
# last as long as the scheduler.
instance=pwtest$(basename "$dir" | cut -d. -f2 | tr -cd "A-Za-z0-9")
instance_conf=$cups_config/cups-pdf-$instance.conf
cat 2>/dev/null >"$instance_conf" <<CONF || skip "cups-pdf's settings $instance_conf could not be written"
Out $dir/out
AnonDirName $dir/out
Spool $dir/pdfspool
Log $dir/log
Grp lp
DecodeHexStrings 1
CONF

cat >"$dir/cups-files.conf" <<CONF
ServerRoot $dir
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
User lp
Group lp
CONF
cat >"$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
chown -R root:lp "$dir" && chmod -R g+rwX "$dir" && chmod 755 "$dir"
export CUPS_SERVER=$dir/cups.sock

# The tests stop the scheduler part-way through a print and start it again, with these.
cat >"$dir/start-scheduler" <<SCRIPT
#!/bin/sh
export CUPS_SERVER=$dir/cups.sock
cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" </dev/null >>"$dir/log/cupsd.out" 2>&1 &
echo \$! >"$dir/cupsd.pid"
for _ in \$(seq 100); do
  LC_ALL=C lpstat -r 2>/dev/null | grep -qx "scheduler is running" && exit 0
  sleep 0.1
done
exit 1
SCRIPT
cat >"$dir/stop-scheduler" <<SCRIPT
#!/bin/sh
pid=\$(cat "$dir/cupsd.pid" 2>/dev/null) || exit 0
kill "\$pid" 2>/dev/null
for _ in \$(seq 100); do kill -0 "\$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "\$pid" 2>/dev/null && kill -9 "\$pid"
rm -f "$dir/cupsd.pid"
exit 0
SCRIPT
chmod 755 "$dir/start-scheduler" "$dir/stop-scheduler"

"$dir/start-scheduler" ||
  skip "cupsd did not start: $(tail -3 "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null)"
# OfficePDF, the default, takes A4 unless a job asks for another paper.
lpadmin -p OfficePDF -E -v "cups-pdf:/$instance" -P "$ppd" -o PageSize=A4 2>/dev/null ||
  skip "the cups-pdf queue could not be made"
lpadmin -p BackOfficePDF -E -v "cups-pdf:/$instance" -P "$ppd" 2>/dev/null ||
  skip "the second cups-pdf queue could not be made"
# MarginPDF leaves margins on Letter, as most printers do: 0.25 in at the sides, 0.5 in at the
# top and bottom.
sed -e 's|^\*DefaultPageSize:.*|*DefaultPageSize: Letter|' \
  -e 's|^\*ImageableArea Letter/\(.*\): ".*"|*ImageableArea Letter/\1: "18 36 594 756"|' \
  "$ppd" >"$dir/margins.ppd" && grep -q '^\*ImageableArea Letter/.*"18 36 594 756"' "$dir/margins.ppd" ||
  skip "the driver file with margins could not be made from $ppd"
lpadmin -p MarginPDF -E -v "cups-pdf:/$instance" -P "$dir/margins.ppd" 2>/dev/null ||
  skip "the cups-pdf queue with margins could not be made"
lpadmin -d OfficePDF

export PW_CUPS_QUEUE=OfficePDF PW_CUPS_OTHER_QUEUE=BackOfficePDF PW_CUPS_MARGIN_QUEUE=MarginPDF
export PW_CUPS_OUTPUT=$dir/out
export PW_CUPS_START_SCHEDULER=$dir/start-scheduler PW_CUPS_STOP_SCHEDULER=$dir/stop-scheduler
# The printer choice the tests save goes to settings of their own.
export XDG_CONFIG_HOME=$dir/config
"$program" "$@"
