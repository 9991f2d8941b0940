# shellcheck shell=bash
# The steps that ./run and ./test share. Set $project to the project's folder before sourcing this.
: "${project:?}"

say() {
    echo "== $*" >&2
}

install_missing_packages() {
    local wanted installed missing as_root=()
    wanted=$(grep -Ev '^(#|$)' "$project/packages.txt")
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    mapfile -t missing < <(grep -Fxv -f <(echo "$installed") <<<"$wanted")
    ((${#missing[@]} > 0)) || return 0

    say "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local folder=$project/build/$1
    say "Building into build/$1"
    mkdir -p "$folder"
    (
        flock 9 # two players may be started at once
        [[ -f $folder/build.ninja ]] || cmake -S "$project" --preset "$1" --log-level=WARNING
        ninja -C "$folder" "${@:2}"
    ) >&2 9>"$folder/lock"
}
