# Sourced by tests/fresh/run and scripts/build-windows: where this machine
# finds Debian's archives, and source packages fetched from them without
# touching the machine's own apt configuration.

# The first mirror that serves SUITE in this machine's apt sources (one-line
# and deb822 forms).
mirror_of() {
    local suite=$1 files=() file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] && files+=("$file")
    done
    ((${#files[@]})) || return 0
    awk -v suite="$suite" '
        function flush() {
            if (!found && deb && has_suite && uri != "") { print uri; found = 1 }
            deb = has_suite = 0; uri = ""
        }
        FNR == 1 { flush() }
        found { exit }
        FILENAME ~ /\.sources$/ {
            if (NF == 0) flush()
            else if ($1 == "Types:") deb = ($0 ~ /[ \t]deb([ \t]|$)/)
            else if ($1 == "URIs:") uri = $2
            else if ($1 == "Suites:") for (i = 2; i <= NF; i++) if ($i == suite) has_suite = 1
            next
        }
        $1 == "deb" {
            i = 2
            if ($i ~ /^\[/) { while (i < NF && $i !~ /\]$/) i++; i++ }
            if ($(i + 1) == suite) { print $i; found = 1; exit }
        }
        END { flush() }
' "${files[@]}"
}

# fetch_source SUITE PACKAGE[=VERSION] WORK: unpacks the source package, with
# Debian's patches applied, into WORK/PACKAGE/ from SUITE's main component on
# this machine's Debian mirror, and prints the unpacked folder. Its deb-src
# line and lists live in WORK/apt-SUITE, so that it needs no root and leaves
# the machine's apt configuration alone.
fetch_source() {
    local suite=$1 package=$2 work=$3 mirror
    mirror=$(mirror_of "$(. /etc/os-release && echo "$VERSION_CODENAME")")
    [ -n "$mirror" ] || { echo "no Debian mirror in this machine's apt sources" >&2; return 1; }
    local apt_dir="$work/apt-$suite" into="$work/${package%%=*}"
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $suite main" \
        >"$apt_dir/sources.list"
    local apt=(apt-get -q -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/nonexistent
        -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o APT::Sandbox::User=root)
    [ -e "$apt_dir/updated" ] || { "${apt[@]}" update >&2 && touch "$apt_dir/updated"; } || return 1
    rm -rf "$into" && mkdir -p "$into"
    (cd "$into" && "${apt[@]}" source "$package" >&2) || return 1
    find "$into" -mindepth 1 -maxdepth 1 -type d
}
