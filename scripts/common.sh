# Shared by the scripts of this folder: installs missing packages and builds a preset.
# shellcheck shell=bash

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(
    g++ cmake ninja-build ccache mold
    qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libqt6sql6-odbc libsqlite3-dev libpq-dev
    libxlsxwriter-dev libcurl4-openssl-dev libgtest-dev libgmock-dev
    fonts-liberation xdg-utils ca-certificates
)
test_packages=(
    clang-format postgresql odbc-postgresql sqlite3 sqlfluff openssl
    libwmf-bin fonts-urw-base35 poppler-utils python3-openpyxl python3-aiosmtpd
)

install_packages() {
    local missing=() package as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

build_folder() {
    if [[ $1 == release ]]; then echo "$root/build"; else echo "$root/build-$1"; fi
}

# build PRESET [TARGET...]; says nothing when there is nothing to do.
build() {
    local folder
    folder=$(build_folder "$1")
    [[ -f $folder/build.ninja ]] || (cd "$root" && cmake --preset "$1" --log-level=WARNING >&2)
    ninja -C "$folder" "${@:2}" | { grep --line-buffered -vE '^ninja: (Entering|no work)|Re-checking globbed' || true; } >&2
}

# Starts a throw-away PostgreSQL on a loopback port, names it in QARV_TEST_POSTGRES and stops it
# when the script ends; any arguments are more of the server's options (-c NAME=VALUE). The server
# refuses to run as root, so root borrows the postgres account.
start_postgres() {
    local port
    postgres_bin=$(find /usr/lib/postgresql -maxdepth 2 -name bin | sort -V | tail -1)
    postgres_home=$(mktemp -d)
    as_postgres=(env -C "$postgres_home")
    if ((EUID == 0)); then
        chown postgres "$postgres_home"
        as_postgres+=(runuser -u postgres --)
    fi
    trap stop_postgres EXIT
    port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    "${as_postgres[@]}" "$postgres_bin/initdb" -D data -U qarv -A trust -E UTF8 --locale=C.UTF-8 --no-sync >/dev/null
    "${as_postgres[@]}" "$postgres_bin/pg_ctl" -D data -l server.log -w start \
        -o "-p $port -k $postgres_home -c listen_addresses=127.0.0.1 -c fsync=off -c max_locks_per_transaction=512 $*" >/dev/null
    export QARV_TEST_POSTGRES="Driver=PostgreSQL Unicode;Server=127.0.0.1;Port=$port;Uid=qarv"
}

stop_postgres() {
    "${as_postgres[@]}" "$postgres_bin/pg_ctl" -D data -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$postgres_home"
}
