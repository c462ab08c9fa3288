#!/usr/bin/env bash
# tools/install-deps against stand-ins for dpkg-query, apt-get, sudo and id: it asks apt for
# what dpkg lacks and for nothing more, and calls neither apt-get nor sudo when all is there.
set -euo pipefail
install_deps=$(cd "$(dirname "$0")/../../.." && pwd)/tools/install-deps
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin"

# dpkg-query -W -f=FORMAT PACKAGE...: writes each package it is asked about to asked.txt and
# answers as $FAKE_DPKG says: "NAME STATE" lines, where "*" in the place of a name stands for
# every package not named and the state "-" for a package dpkg never heard of; about those it
# says nothing on standard output and fails, as dpkg-query does.
cat >"$scratch/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
shift 2
status=0
for package in "$@"; do
  echo "$package" >>"$FAKE_DIR/asked.txt"
  state=$(awk -v p="$package" '$1 == p { s = $2 } $1 == "*" && s == "" { s = $2 } END { print s }' <<<"$FAKE_DPKG")
  if [ -n "$state" ] && [ "$state" != - ]; then echo "$package $state"; else echo "dpkg-query: no packages found matching $package" >&2; status=1; fi
done
exit $status
STUB
cat >"$scratch/bin/apt-get" <<'STUB'
#!/usr/bin/env bash
echo "${FAKE_SUDO:-}apt-get $*" >>"$FAKE_DIR/calls.txt"
if [ "$1" = install ] && [ -n "${FAKE_APT_FAILS:-}" ]; then exit 100; fi
STUB
cat >"$scratch/bin/sudo" <<'STUB'
#!/usr/bin/env bash
FAKE_SUDO="sudo " exec "$@"
STUB
cat >"$scratch/bin/id" <<'STUB'
#!/usr/bin/env bash
echo "$FAKE_UID"
STUB
chmod +x "$scratch/bin/"*

failures=0
# check LABEL EXPECTED_STATUS EXPECTED_CALLS UID DPKG_ANSWERS [APT_FAILS]: runs install-deps
# as user UID and compares its exit status and its apt-get calls (ALL: every package that
# dpkg-query was asked about, in that order).
check() {
  local label=$1 expected_status=$2 expected_calls=$3 status=0
  rm -f "$scratch/asked.txt" "$scratch/calls.txt"
  touch "$scratch/asked.txt" "$scratch/calls.txt"
  FAKE_DIR=$scratch FAKE_UID=$4 FAKE_DPKG=$5 FAKE_APT_FAILS=${6:-} PATH="$scratch/bin:$PATH" \
    "$install_deps" >"$scratch/output.txt" 2>&1 || status=$?
  local asked calls
  asked=$(paste -sd' ' "$scratch/asked.txt")
  calls=$(cat "$scratch/calls.txt")
  expected_calls=${expected_calls//ALL/$asked}
  if [ -z "$asked" ] || [ "$status" != "$expected_status" ] || [ "$calls" != "$expected_calls" ]; then
    echo "FAILED $label: status $status (expected $expected_status); dpkg asked about: $asked"
    echo "  calls:"; sed 's/^/    /' "$scratch/calls.txt"
    echo "  expected:"; sed 's/^/    /' <<<"$expected_calls"
    echo "  output:"; sed 's/^/    /' "$scratch/output.txt"
    failures=$((failures + 1))
  else
    echo "ok $label"
  fi
}

check "everything there: neither apt-get nor sudo" 0 "" 1000 "* installed"
check "a fresh machine, not root: every package through sudo" 0 \
  "sudo apt-get update
sudo apt-get install -y ALL" 1000 ""
check "as root: no sudo" 0 "apt-get update
apt-get install -y ALL" 0 ""
# One package dpkg never heard of, one removed with its configuration left behind.
check "two missing: only those" 0 "apt-get update
apt-get install -y cmake xdotool" 0 "cmake config-files
* installed
xdotool -"
check "apt-get failing fails the install" 100 "apt-get update
apt-get install -y ALL" 0 "" yes

[ "$failures" -eq 0 ]
