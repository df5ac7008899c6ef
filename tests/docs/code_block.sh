#!/usr/bin/env bash
# code_block.sh LANGUAGE PAGE.md: prints the first fenced code block of that language in the
# page (its lines between "```LANGUAGE" and the closing "```"), or fails when there is none.
set -euo pipefail
language=$1
page=$2
awk -v opening="\`\`\`$language" '
    !inside && $0 == opening { inside = 1; found = 1; next }
    inside && /^```[[:space:]]*$/ { exit }
    inside { print }
    END { if (!found) exit 1 }
' "$page" || {
    echo "no \`\`\`$language block in $page" >&2
    exit 1
}
