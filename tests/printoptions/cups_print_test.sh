#!/usr/bin/env bash
# Runs the real-printer tests against a CUPS scheduler of their own: a private cupsd with one
# cups-pdf queue, so the machine's own printers and settings are never touched. Says plainly
# why when this machine cannot run a scheduler, and exits 77 (skipped) then.
set -u
program=$1
skip() { echo "SKIPPED: the real-printer test cannot run here: $*"; exit 77; }

command -v cupsd >/dev/null || skip "cupsd is not installed (scripts/setup installs it)"
command -v lpadmin >/dev/null || skip "lpadmin is not installed"
[ -x /usr/lib/cups/backend/cups-pdf ] || skip "the cups-pdf backend is not installed"
[ "$(id -u)" -eq 0 ] || skip "a private cupsd must start as root to run its backends"
getent passwd lp >/dev/null || skip "the system has no lp user for cupsd"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -f "$ppd" ] || skip "the cups-pdf driver file $ppd is missing"

dir=$(mktemp -d /tmp/pwcups.XXXXXX)
mkdir -p "$dir"/{spool,cache,state,log,tmp,config}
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
# cups-pdf names its files after the job's title and number, in one folder for every scheduler
# of the user: jobs start at a number of their own, so files of runs at the same time differ.
echo "NextJobId $(( (RANDOM * 32768 + RANDOM) % 900000 + 1000 ))" >"$dir/cache/job.cache"
chown -R root:lp "$dir" && chmod -R g+rwX "$dir" && chmod 755 "$dir"

cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
scheduler=$!
cleanup() { kill "$scheduler" 2>/dev/null; wait "$scheduler" 2>/dev/null; rm -rf "$dir"; }
trap cleanup EXIT
export CUPS_SERVER=$dir/cups.sock
for _ in $(seq 50); do lpstat -r >/dev/null 2>&1 && break; sleep 0.1; done
lpstat -r >/dev/null 2>&1 || skip "cupsd did not start: $(tail -3 "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null)"
# OfficePDF, the default, takes A4 unless a job asks for another paper.
lpadmin -p OfficePDF -E -v cups-pdf:/ -P "$ppd" -o PageSize=A4 2>/dev/null ||
  skip "the cups-pdf queue could not be made"
lpadmin -p BackOfficePDF -E -v cups-pdf:/ -P "$ppd" 2>/dev/null ||
  skip "the second cups-pdf queue could not be made"
lpadmin -d OfficePDF

# cups-pdf writes into the PDF folder of the job's user.
export PW_CUPS_QUEUE=OfficePDF PW_CUPS_OTHER_QUEUE=BackOfficePDF
# The printer choice the tests save goes to settings of their own.
export XDG_CONFIG_HOME=$dir/config
export PW_CUPS_OUTPUT="$(getent passwd "$(id -un)" | cut -d: -f6)/PDF"
"$program"
