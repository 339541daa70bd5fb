# Builds the game for the browser. Sourced after common.sh.
# The compiler and the libraries' sources are unpacked into the user's cache, once for all clones; the system's own
# packages stay as they are.

web_cache=${XDG_CACHE_HOME:-$HOME/.cache}/islehold
oldest_emscripten=3.1.69
# Debian 12's Emscripten has no coroutines.
web_suite=trixie

debian_mirror() {
    # shellcheck disable=SC2016
    apt-get indextargets --format '$(REPO_URI)' 'Label: Debian' 'Identifier: Packages' | head -n 1
}

# apt-get on the machine's own mirror, but with $web_suite's package lists, kept in the current folder.
suite_apt() {
    local options=(-qq -o "Dir::Etc::SourceList=$PWD/sources.list" -o Dir::Etc::SourceParts=-
        -o "Dir::State::Lists=$PWD/lists" -o Dir::State::Status=/dev/null -o "Dir::Cache=$PWD"
        -o "APT::Sandbox::User=$(id -un)" -o Acquire::Retries=3)
    [ -n "$(debian_mirror)" ] || as_root apt-get update -qq
    [ -n "$(debian_mirror)" ] || fail "apt knows no Debian mirror to fetch the browser build's tools from"
    printf "%s [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] %s $web_suite main\n" \
        deb "$(debian_mirror)" deb-src "$(debian_mirror)" >sources.list
    mkdir -p lists/partial
    apt-get "${options[@]}" update
    apt-get "${options[@]}" "$@"
}

# cached NAME FILL: unless the cache has that folder, calls `FILL FOLDER` from a scratch folder. The folder appears
# whole or not at all.
cached() {
    mkdir -p "$web_cache"
    (
        flock 9
        [ ! -d "$web_cache/$1" ] || exit 0
        echo "Fetching $1 into $web_cache"
        scratch=$web_cache/scratch
        rm -rf "$scratch"
        mkdir -p "$scratch/$1"
        cd "$scratch"
        "$2" "$scratch/$1"
        mv "$1" "$web_cache"
        rm -rf "$scratch"
    ) 9>"$web_cache/lock"
}

fetch_emscripten() {
    suite_apt download emscripten binaryen libc6 libstdc++6 libgcc-s1
    local package tool
    for package in *.deb; do
        dpkg-deb --fsys-tarfile "$package" |
            tar -x -C "$1" --exclude='*/wasm32-emscripten/lto*' --exclude='*/wasm32-emscripten/pic' \
                --exclude=./usr/share/emscripten/test
    done

    # Binaryen needs a newer C library than the system's, so it runs through the one unpacked beside it.
    mkdir -p "$1/binaryen/bin"
    for tool in "$1"/usr/bin/wasm*; do
        cat >"$1/binaryen/bin/${tool##*/}" <<'END'
#!/bin/sh
usr=$(dirname "$0")/../../usr
libraries=$(echo "$usr"/lib/*-linux-gnu)
exec "$libraries"/ld-linux*.so.? --library-path "$libraries" "$usr/bin/$(basename "$0")" "$@"
END
    done
    chmod +x "$1"/binaryen/bin/*

    ln -s /usr/share/nodejs "$1/usr/share/emscripten/node_modules"
    cat >>"$1/usr/share/emscripten/.emscripten" <<END
BINARYEN_ROOT = '$web_cache/emscripten/binaryen'
NODE_JS = 'node'
END
}

fetch_library_sources() {
    suite_apt source --download-only --tar-only bullet box2d freetype
    local library
    for library in bullet box2d freetype; do
        mkdir "$1/$library"
        tar -xf "$library"_*.orig.tar.?z -C "$1/$library" --strip-components=1
    done
}

# A toolchain of the machine's own serves if it is recent enough and packaged with its notice, which the licences page
# carries; otherwise the packaged one is fetched.
has_recent_emscripten() {
    command -v em++ >/dev/null && dpkg --compare-versions "$(em++ -dumpversion)" ge "$oldest_emscripten" &&
        [ -f "$(em-config EMSCRIPTEN_ROOT)/../doc/emscripten/copyright" ]
}

web_packages=(lld-19 llvm-19 node-acorn python3 xz-utils)

# Prints the browser's package, unless a browser is there.
browser_package() {
    [ -n "${CHROMIUM:-}" ] || command -v chromium >/dev/null || echo chromium
}

# Leaves the static files in build/web.
build_web() {
    install_packages "${web_packages[@]}"
    cached library-sources fetch_library_sources
    local emscripten=$web_cache/emscripten/usr/share/emscripten
    if has_recent_emscripten; then
        emscripten=$(em-config EMSCRIPTEN_ROOT)
    else
        cached emscripten fetch_emscripten
    fi
    # Without its depend mode, ccache would start the compiler, which is slow to start, twice for each file.
    CCACHE_DEPEND=1 EMSCRIPTEN=$emscripten ISLEHOLD_LIBRARY_SOURCES=$web_cache/library-sources build web
}

# Plays build/web in Chromium as a phone, and leaves screenshots in build/browser-pictures.
test_web() {
    # shellcheck disable=SC2046
    install_packages $(browser_package)
    npm ci --prefix "$root/tests/browser" --prefer-offline --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null
    local tests
    for tests in notices phone; do
        node --test-reporter=spec "$root/tests/browser/$tests.test.mjs"
    done
}
