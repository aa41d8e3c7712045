#!/bin/sh
# Turns each "\t" written in the named case files into a real tab, so cases
# can be typed with visible escapes and stored as the screen shows them.
for file in "$@"; do
    sed -i 's/\\t/\t/g' "$file"
done
