#!/usr/bin/env bash
# reference.sh DOXYGEN DOXYFILE WORK_DIR QT_DOCS_URL: the Qt face's reference as the build makes
# it, made again into WORK_DIR with every warning of doxygen's an error: it must make it without
# a word, with docs/qt.md as its main page, and its page of the bar must link the Qt classes the
# bar names (QWidget, QMdiArea, QIcon) to their pages in Qt's documentation at QT_DOCS_URL.
set -euo pipefail
(($# == 4)) || {
    echo "usage: $0 DOXYGEN DOXYFILE WORK_DIR QT_DOCS_URL" >&2
    exit 2
}
doxygen=$1
doxyfile=$(realpath "$2")
work_dir=$(realpath -m "$3")
qt_docs=$4
fail() {
    echo "FAILED: $*" >&2
    exit 1
}
rm -rf "$work_dir"
mkdir -p "$work_dir"

# The build's settings, written elsewhere, with the warnings made errors.
cat >"$work_dir/Doxyfile" <<END
@INCLUDE = $doxyfile
OUTPUT_DIRECTORY = $work_dir
WARN_AS_ERROR = FAIL_ON_WARNINGS
END
"$doxygen" "$work_dir/Doxyfile" >"$work_dir/doxygen.log" 2>&1 || fail "doxygen failed: $(cat "$work_dir/doxygen.log")"
[ ! -s "$work_dir/doxygen.log" ] || fail "doxygen said: $(cat "$work_dir/doxygen.log")"

html=$work_dir/html
grep -q '<title>.*The bar in a Qt program' "$html/index.html" ||
    fail "the reference's main page is not docs/qt.md: $(grep -m1 '<title>' "$html/index.html")"
page=$html/classrizeriveva_1_1qt_1_1TaskBar.html
[ -f "$page" ] || fail "the reference has no page of rizeriveva::qt::TaskBar"
for class in QWidget QMdiArea QIcon; do
    link="href=\"${qt_docs}$(tr '[:upper:]' '[:lower:]' <<<"$class").html"
    grep -qF "$link" "$page" ||
        fail "the bar's page does not link $class to Qt's documentation ($link): are Qt's tag files (scripts/setup.sh) installed?"
done
# Every picture the pages show is in the reference beside them.
for picture in $(grep -oh '<img [^>]*src="[^"]*"' "$html"/*.html | sed 's/.*src="\([^"]*\)"/\1/' | sort -u); do
    case $picture in http*) continue ;; esac
    [ -f "$html/$picture" ] || fail "a page shows $picture, which the reference does not hold"
done
echo "OK"
