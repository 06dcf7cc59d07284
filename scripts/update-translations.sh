#!/usr/bin/env bash
# Refreshes the translation sources resources/translations/audit_LL.ts from the program's code
# with lupdate: new texts are added unfinished, texts no longer in the code are dropped. Run it
# after adding or changing a user-visible text, then translate the new entries in all five files.
# The project root is on the include path, so that lupdate files the texts of MainWindow's
# members under "MainWindow" wherever they are defined.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
for language in it de fr nl es; do
    lupdate -silent -no-obsolete -locations relative -I "$root" \
        app acquisition audit device documents timelock \
        -target-language "$language" -ts "resources/translations/audit_$language.ts"
done
