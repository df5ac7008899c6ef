#!/usr/bin/env bash
# load_installed_plugin.sh BUILD_DIR WORK_DIR PLUGIN_DIR LOADER FORM.ui: the Designer plugin as
# Designer finds it. The Development component, installed into WORK_DIR/prefix, holds the
# plugin under PLUGIN_DIR (Qt's plugin path relative to the prefix, designer/ in it); LOADER
# loads it from there alone and makes the bar of FORM.ui with it, headless.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../consumer/consumer_lib.sh"
take_dirs "BUILD_DIR WORK_DIR PLUGIN_DIR LOADER FORM.ui" 5 5 "$@"
plugin_dir=$3
loader=$4
form=$5

install_development
plugins=$(find "$prefix" -name '*designer*.so')
[ "$plugins" = "$prefix/$plugin_dir/librizeriveva_designer.so" ] ||
    fail "the plugin is not in $plugin_dir alone: ${plugins:-none installed}"

echo "== load it with QUiLoader from $prefix/$plugin_dir"
QT_QPA_PLATFORM=offscreen "$loader" "$prefix/$plugin_dir" "$form" "$prefix/include"
