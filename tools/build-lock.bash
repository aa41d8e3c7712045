# Sourced by ./run and ./test. lock_build DIR: takes the lock of the build
# folder DIR for the rest of this shell's life (or until unlock_build), so
# that one configure and build at a time works in DIR; when another holds
# it, says so on standard error and waits. The lock is on descriptor 9,
# opened for reading (a lock file another user made serves as well):
# commands run while it is held are given 9>&- so that a process they leave
# behind (a tmux server, a wine server) does not keep it.
lock_build() {
    mkdir -p "$1"
    [ -e "$1/.build-lock" ] || : >"$1/.build-lock"
    exec 9<"$1/.build-lock"
    if ! flock -n 9; then
        echo "$0: waiting for the build that another ./run or ./test is making in ${1#"$PWD"/}..." >&2
        flock 9
    fi
}

unlock_build() {
    exec 9>&-
}
