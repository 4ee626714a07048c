#!/usr/bin/env bash
# shared_portal_test.sh BUILD: games started through with-portal share one portal, whatever their data folders, and
# the portal stops once the last of them has ended.
set -euo pipefail
build=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")
with_portal=$here/../../tools/dev/with-portal

work=$(mktemp -d)
holder=
cleanup() {
    [[ -z $holder ]] || kill "$holder" 2>/dev/null || true
    wait
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_DATA_HOME=$work/share
WALLFLOWER_PORTAL_PORT=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
export WALLFLOWER_PORTAL_PORT
folder=$XDG_DATA_HOME/wallflower-portal

fail() {
    echo "shared portal: $*" >&2
    exit 1
}

# A game that notes the portal it was given and the one that runs, and then plays for a while.
mkdir "$work/bin"
ln -s "$build/wallflower-portal" "$work/bin/wallflower-portal"
cat >"$work/bin/game" <<'GAME'
#!/usr/bin/env bash
echo "${2:-offline} $(cat "$XDG_DATA_HOME/wallflower-portal/portal.pid" 2>/dev/null)" >>"$XDG_DATA_HOME/seen"
exec sleep "$SECONDS_TO_PLAY"
GAME
chmod +x "$work/bin/game"

portal_runs() {
    [[ -s $folder/portal.pid ]] && kill -0 "$(<"$folder/portal.pid")" 2>/dev/null
}

wait_until_stopped() {
    for _ in $(seq 100); do
        portal_runs || [[ -e $folder/address ]] || return 0
        sleep 0.1
    done
    fail "the portal still runs after its last game ended"
}

# Started at once, three games find one portal between them.
for name in a b c; do
    SECONDS_TO_PLAY=1 "$with_portal" "$work/bin/game" --data-dir "$work/$name" &
done
wait
[[ $(wc -l <"$XDG_DATA_HOME/seen") == 3 ]] || fail "not every game started: $(cat "$XDG_DATA_HOME/seen")"
[[ $(sort -u "$XDG_DATA_HOME/seen" | wc -l) == 1 ]] || fail "the games saw different portals: $(cat "$XDG_DATA_HOME/seen")"
grep -q "^http://127.0.0.1:$WALLFLOWER_PORTAL_PORT [0-9]" "$XDG_DATA_HOME/seen" || fail "no portal: $(cat "$XDG_DATA_HOME/seen")"
wait_until_stopped

# The first start planted the seed, and a later one plants it no more.
seeded=$(ls "$folder/pictures" | wc -l)
[[ $seeded -gt 10 ]] || fail "the portal was not seeded: $(cat "$folder/portal.log")"

# Two data folders against the one portal: a game that stays open keeps it running throughout.
SECONDS_TO_PLAY=600 "$with_portal" "$work/bin/game" &
holder=$!
for _ in $(seq 100); do
    [[ ! -e $folder/address ]] || break
    sleep 0.1
done
started=$(<"$folder/portal.pid")
play() {
    "$with_portal" "$build/wallflower-play" --data-dir "$work/$1" --device-name "$1" --locale en_US --seed 1 \
        "$here/shared-portal/$1.play" || fail "$1.play failed"
}
play phone
play tablet
[[ $(<"$folder/portal.pid") == "$started" ]] || fail "the portal was started again"
[[ $(ls "$folder/pictures" | wc -l) == "$seeded" ]] || fail "the seed was planted again"

kill "$holder"
wait "$holder" || true
holder=
wait_until_stopped
