#!/usr/bin/env bash
# Sets up the print queue the printing tests print to: a local CUPS scheduler
# with the queue Temidor-Capture, whose backend writes every job as it arrives
# to a file in the capture directory (Qt sends PDF, which passes unchanged).
# Each queue names its own directory in its device URI, so that several test
# programs printing at once never swap their jobs.
#
#   scripts/cups-test-queue.sh [queue] [capture-dir]
#
# Needs root (run through sudo otherwise). Safe to run again: an existing
# scheduler and queue are kept.
set -euo pipefail
queue=${1:-Temidor-Capture}
capture=${2:-/tmp/temidor-capture}

if [ "$(id -u)" -ne 0 ]; then
    exec sudo -n "$0" "$@"
fi
if ! command -v cupsd >/dev/null || ! command -v lpadmin >/dev/null; then
    echo "cups and cups-client are not installed (scripts/deps.sh installs them)" >&2
    exit 1
fi

mkdir -p "$capture"
chmod 1777 "$capture"
backend=/usr/lib/cups/backend/temidor-capture-pdf
# Written beside and moved in whole: a job of another queue may be starting it.
cat >"$backend.new" <<EOB
#!/bin/sh
# CUPS backend: job-id user title copies options [file]
if [ \$# -eq 0 ]; then
    echo 'file temidor-capture-pdf "Temidor" "Temidor test capture"'
    exit 0
fi
# The queue's device URI is temidor-capture-pdf:<capture directory>.
dir="\${DEVICE_URI#temidor-capture-pdf:}"
out="\$dir/job-\$1.pdf"
if [ -n "\$6" ]; then cat "\$6" > "\$out.part"; else cat > "\$out.part"; fi
chmod 644 "\$out.part"
# Readers see a job only once it is whole.
mv "\$out.part" "\$out"
exit 0
EOB
# CUPS runs a backend that only root may write, as root or lp.
chmod 0755 "$backend.new"
chown root:root "$backend.new"
mv -f "$backend.new" "$backend"

scheduler_up() { lpstat -r 2>/dev/null | grep -q 'scheduler is running'; }
if ! scheduler_up; then
    /usr/sbin/cupsd
    for _ in $(seq 100); do
        scheduler_up && break
        sleep 0.1
    done
fi
scheduler_up || { echo "the CUPS scheduler did not start" >&2; exit 1; }

# Also for an existing queue: its device must name this capture directory.
lpadmin -p "$queue" -E -v "temidor-capture-pdf:$capture" -o printer-error-policy=abort-job
cupsenable "$queue"
cupsaccept "$queue"
echo "print queue $queue is ready; jobs arrive in $capture"
