#!/usr/bin/env bash
# The newcomer's scripts, run on a copy of themselves with stand-ins for apt, dpkg, cmake and ctest
# on the PATH, so nothing is installed or built: what each one asks for and what it prints.
# Usage: scripts_test.sh REPO_ROOT
set -uo pipefail
repo=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# OUTPUT LINE WHAT: fails unless WHAT's output ends on LINE, naming the line it ended on.
ends_on() {
  local last
  last=$(echo "$1" | tail -1)
  [ "$last" = "$2" ] || fail "$3 ended on: $last"
}

root="$tmp/root"
mkdir -p "$root" "$tmp/bin"
cp -r "$repo/scripts" "$root/scripts"
calls="$tmp/calls"

# The stand-ins: each writes its command line to $calls.
stub() {
  cat > "$tmp/bin/$1" <<STUB
#!/usr/bin/env bash
echo "$1 \$*" >> "$calls"
$2
STUB
  chmod +x "$tmp/bin/$1"
}
# Installed: every package but those in $MISSING. The dry run shows one forced upgrade when
# $UPGRADE names it; apt fails when $APT_FAILS is set.
stub dpkg-query 'for m in ${MISSING:-}; do [ "${@: -1}" = "$m" ] && exit 1; done; echo -n "install ok installed"'
stub apt-get 'echo "apt says: reading package lists"
if [ -n "${APT_FAILS:-}" ]; then echo "E: Unable to locate package"; exit 100; fi
if [ "$1" = "-s" ]; then for m in ${MISSING:-}; do echo "Inst $m (1.0 Debian:12)"; done
  [ -n "${UPGRADE:-}" ] && echo "Inst $UPGRADE [1.0] (1.1 Debian:12)"; fi
exit 0'
stub sudo '"$@"'
stub nproc 'echo 4'
# cmake: configuring prints a line; a build prints a ninja line and, in Release, the known warning.
stub cmake 'case "$*" in
  *--build*) echo "[10/10] Linking CXX executable hotspring" >&2
    case "$*" in *build-release*) echo "warning: overlapping [-Wrestrict]" >&2 ;; esac
    [ -n "${BUILD_FAILS:-}" ] && case "$*" in *$BUILD_FAILS*) exit 1 ;; esac ;;
  *) echo "-- Configuring done" ;;
esac
exit 0'
stub ctest 'echo "1/3 Test #1: a ... Passed"; echo "100% tests passed, 0 tests failed out of ${TESTS:-3}"'
stub id 'echo 0'
export PATH="$tmp/bin:$PATH"

# ---- setup: installs only what is missing, quietly, and names what apt must upgrade with it.
: > "$calls"
out=$(MISSING="" "$root/scripts/setup" 2>&1) || fail "setup with everything installed exits $?"
[ -z "$out" ] || fail "setup with everything installed printed: $out"
grep -q "^apt-get" "$calls" && fail "setup with everything installed ran apt-get"

: > "$calls"
out=$(MISSING="libsdl2-ttf-dev fonts-ipafont-gothic" "$root/scripts/setup" 2>&1) || fail "setup exits $?"
[ "$out" = "setup: installing libsdl2-ttf-dev fonts-ipafont-gothic" ] || fail "setup printed: $out"
install=$(grep "^apt-get install" "$calls")
[ "$install" = "apt-get install -y -qq --no-install-recommends --no-upgrade libsdl2-ttf-dev fonts-ipafont-gothic" ] ||
  fail "setup installed: $install"
grep -qE "^apt-get (dist-)?upgrade" "$calls" && fail "setup ran an upgrade"

out=$(MISSING="libsdl2-dev" UPGRADE="libudev1" "$root/scripts/setup" 2>&1) || fail "setup exits $?"
ends_on "$out" "setup: the new packages need newer versions of: libudev1" setup
[ "$(echo "$out" | wc -l)" -eq 2 ] || fail "setup printed more than two lines: $out"

out=$(MISSING="libsdl2-dev" APT_FAILS=1 "$root/scripts/setup" 2>&1) && fail "setup with apt failing exits 0"
echo "$out" | grep -q "Unable to locate package" || fail "setup hid apt's error: $out"

# ---- play: builds only the game, then runs it with the arguments given.
mkdir -p "$root/build/src/app"
printf '#!/usr/bin/env bash\necho "hotspring $*"\n' > "$root/build/src/app/hotspring"
chmod +x "$root/build/src/app/hotspring"
: > "$calls"
out=$(MISSING="" DISPLAY="" WAYLAND_DISPLAY="" "$root/scripts/play" --headless --stage 1 2>/dev/null) || fail "play exits $?"
[ "$out" = "hotspring --headless --stage 1" ] || fail "play ran: $out"
builds=$(grep "^cmake --build" "$calls")
[ "$builds" = "cmake --build $root/build -j 4 --target hotspring" ] || fail "play built: $builds"
out=$(MISSING="" DISPLAY="" WAYLAND_DISPLAY="" "$root/scripts/play" 2>/dev/null)
[ "$out" = "hotspring --headless --assets $root/assets --script $root/assets/scripts/start.txt --events -" ] ||
  fail "play with no arguments and no display ran: $out"

# ---- test: every build and its tests, then one line with what passed; the Release build's
# warnings stay out of the output.
mkdir -p "$root/build-tsan/tests"
printf '#!/usr/bin/env bash\necho "save_writer_tests $*" >> "%s"\n' "$calls" > "$root/build-tsan/tests/save_writer_tests"
chmod +x "$root/build-tsan/tests/save_writer_tests"
: > "$calls"
out=$(MISSING="" TESTS=877 "$root/scripts/test" 2>&1) || fail "test exits $?"
ends_on "$out" "scripts/test: passed: 877 tests (plain), 877 tests (ASan+UBSan), the save writer's test (ThreadSanitizer), the Release build" test
echo "$out" | grep -q "Wrestrict" && fail "test showed the Release build's false positive"
[ "$(grep -c "^ctest" "$calls")" -eq 2 ] || fail "test ran ctest $(grep -c "^ctest" "$calls") times"
grep -q "^save_writer_tests" "$calls" || fail "test did not run the save writer's test"
out=$(MISSING="" BUILD_FAILS=build-release "$root/scripts/test" 2>&1) && fail "test with a failing Release build exits 0"
echo "$out" | grep -q "Wrestrict" || fail "a failing Release build hid its output"
ends_on "$out" "scripts/test: FAILED in the Release build" test
out=$(MISSING="" BUILD_FAILS=build-asan "$root/scripts/test" 2>&1) && fail "test with a failing ASan build exits 0"
ends_on "$out" "scripts/test: FAILED in the ASan+UBSan build" test

if [ "$failures" -gt 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "scripts: all passed"
