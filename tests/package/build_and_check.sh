#!/usr/bin/env bash
# build_and_check.sh BUILD_DIR WORK_DIR [--no-consumer] [--designer-plugin] [--reference=DIR]:
# the Debian packages as a user gets them.
#  - cpack makes one package of the demonstration and one of the development files;
#  - unpacked into a scratch root, the program, its desktop entry, its icons and its AppStream
#    description are where a desktop looks for them, and name one another;
#  - each package holds its own component and nothing of the other;
#  - the development package's pkg-config file is where pkg-config looks, and with
#    --designer-plugin (a build that makes it) its Designer plugin where Qt looks for one;
#  - with --reference=DIR (a build that makes it), the development package holds the Qt face's
#    reference in DIR under /usr, its main page docs/qt.md, Qt's classes linked to Qt's pages;
#  - the consumer program (tests/consumer) builds against the unpacked development package
#    alone and runs (left out with --no-consumer, when another test already builds it in
#    this configuration).
# The consumer is built with the compiler in CXX and the flags in CXXFLAGS and LDFLAGS.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../consumer/consumer_lib.sh"
take_dirs "BUILD_DIR WORK_DIR [--no-consumer] [--designer-plugin] [--reference=DIR]" 2 5 "$@"
shift 2
build_consumer=1
designer_plugin=0
reference=
for option in "$@"; do
    case $option in
    --no-consumer) build_consumer=0 ;;
    --designer-plugin) designer_plugin=1 ;;
    --reference=?*) reference=usr/${option#--reference=} ;;
    *)
        echo "unknown option $option" >&2
        exit 2
        ;;
    esac
done

# The width and height that a PNG file's header states, as "WxH".
png_size() {
    [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || return 1
    od -An -tu1 -j16 -N8 "$1" |
        awk '{print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 "x" $5 * 16777216 + $6 * 65536 + $7 * 256 + $8}'
}

root=$work_dir/root

echo "== make the packages"
quietly cpack --config "$build_dir/CPackConfig.cmake" -B "$work_dir/packages"
shopt -s nullglob
demo_debs=("$work_dir"/packages/rizeriveva-demo_*.deb)
dev_debs=("$work_dir"/packages/librizeriveva-dev_*.deb)
((${#demo_debs[@]} == 1)) || fail "not one demonstration package: ${demo_debs[*]:-none}"
((${#dev_debs[@]} == 1)) || fail "not one development package: ${dev_debs[*]:-none}"
demo_deb=${demo_debs[0]}
dev_deb=${dev_debs[0]}

for deb in "$demo_deb" "$dev_deb"; do
    dpkg-deb -x "$deb" "$root"
done
demo_files=$(dpkg-deb -c "$demo_deb" | awk '{print $NF}')
dev_files=$(dpkg-deb -c "$dev_deb" | awk '{print $NF}')

echo "== the program where the desktop looks for it, under the package's own name"
program=rizeriveva-demo
[ -x "$root/usr/bin/$program" ] || fail "no usr/bin/$program"
programs=$(grep -E '^\./usr/bin/.' <<<"$demo_files" || true)
[ "$programs" = "./usr/bin/$program" ] || fail "the package installs other programs than $program: $programs"
entries=("$root"/usr/share/applications/*.desktop)
((${#entries[@]} == 1)) || fail "not one desktop entry in usr/share/applications: ${entries[*]:-none}"
entry=${entries[0]}
id=$(basename "$entry" .desktop)
[ "$(sed -n 's/^Exec=//p' "$entry" | cut -d' ' -f1)" = "$program" ] || fail "$id.desktop does not start $program"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ "$icon" = "$id" ] || fail "$id.desktop names the icon '$icon', not its own name"
for size in 16 22 24 32 48 64 96 128 256; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ -f "$png" ] || fail "no icon ${size}x${size}/apps/$icon.png"
    actual=$(png_size "$png") || fail "${size}x${size}/apps/$icon.png is not a PNG file"
    [ "$actual" = "${size}x${size}" ] || fail "${size}x${size}/apps/$icon.png is $actual"
done
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no usr/share/metainfo/$id.metainfo.xml"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the AppStream description does not launch $id.desktop"
grep -q "<binary>$program</binary>" "$metainfo" || fail "the AppStream description does not provide $program"

echo "== the program stripped, its debug information in a package of its own"
debug_sections=$(readelf -S --wide "$root/usr/bin/$program" | grep -oE '\.(debug_[a-z_]+|symtab)' | sort -u || true)
[ -z "$debug_sections" ] || fail "usr/bin/$program is not stripped: $(echo $debug_sections)"
dbgsym_debs=("$work_dir"/packages/rizeriveva-demo-dbgsym_*.*deb)
((${#dbgsym_debs[@]} == 1)) || fail "not one debug package of the demonstration: ${dbgsym_debs[*]:-none}"
build_id=$(readelf -n "$root/usr/bin/$program" | sed -n 's/.*Build ID: //p')
[ -n "$build_id" ] || fail "usr/bin/$program has no build id"
dpkg-deb -c "${dbgsym_debs[0]}" | grep -q "usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" ||
    fail "the debug package holds nothing for build id $build_id"
depends=$(dpkg-deb -f "$demo_deb" Depends)
grep -q libqt6widgets6 <<<"$depends" || fail "the demonstration package does not depend on Qt's widgets: '$depends'"

echo "== each package holds its own component"
! grep -qE '^\./usr/(include|lib)/' <<<"$demo_files" || fail "the demonstration package holds development files"
dev_shared=$(grep -E '^\./usr/(bin|share)/' <<<"$dev_files" || true)
if [ -n "$reference" ]; then
    # The reference and the folders above it are the development package's own under usr/share.
    folders_above=$(
        folder=$(dirname "$reference")
        while [ "$folder" != usr ]; do
            echo "./$folder/"
            folder=$(dirname "$folder")
        done
    )
    dev_shared=$(grep -vF "./$reference/" <<<"$dev_shared" | grep -vxF "$folders_above" || true)
fi
[ -z "$dev_shared" ] || fail "the development package holds files of the demonstration: $(head -3 <<<"$dev_shared")"
[ -f "$root/usr/include/rizeriveva/component/HZTaskBar.h" ] || fail "no usr/include/rizeriveva/component/HZTaskBar.h"
[ -n "$(find "$root/usr/lib" -name RIZErivEvaConfig.cmake)" ] || fail "no RIZErivEvaConfig.cmake under usr/lib"

echo "== the development package's files for Qt's tools where those look for them"
pc_file=$(grep -E '/rizeriveva-qt\.pc$' <<<"$dev_files" | sed 's/^\.//' || true)
[ -n "$pc_file" ] || fail "the development package has no rizeriveva-qt.pc"
grep -q ":$(dirname "$pc_file"):" <<<":$(pkg-config --variable pc_path pkg-config):" ||
    fail "pkg-config does not look for $pc_file"
if ((designer_plugin)); then
    # Where this system's Qt loads Designer's plugins from, as Qt itself tells.
    qt_plugins=$(qtpaths6 --plugin-dir)
    plugin=$qt_plugins/designer/librizeriveva_designer.so
    grep -qx "\.$plugin" <<<"$dev_files" || fail "the development package has no $plugin"
    readelf -d "$root$plugin" | grep -q "(NEEDED).*libQt6Widgets" ||
        fail "$plugin is not a shared object that links Qt's widgets"
fi

if [ -n "$reference" ]; then
    echo "== the Qt face's reference in /$reference"
    ! grep -qF "./$reference/" <<<"$demo_files" || fail "the demonstration package holds the reference"
    grep -q '<title>.*The bar in a Qt program' "$root/$reference/index.html" 2>/dev/null ||
        fail "the development package's /$reference/index.html is not docs/qt.md"
    page=$root/$reference/classrizeriveva_1_1qt_1_1TaskBar.html
    [ -f "$page" ] || fail "the development package's reference has no page of the bar"
    grep -qE 'href="https://[^"]*/qmdiarea\.html"' "$page" ||
        fail "the installed reference links QMdiArea to none of Qt's pages"
fi

if ((build_consumer)); then
    echo "== build the consumer against the unpacked development package"
    build_and_run_consumer "$root/usr"
fi
echo "OK"
