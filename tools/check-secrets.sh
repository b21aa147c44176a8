#!/usr/bin/env bash
# Fails when the developer access code or the clear-data word appears in a file under the given
# folders (the logs and analytics records a test run kept, see engine/testing/RunRecords.h). The
# secrets are known by their salted hashes only: the packed settings' and the made-up ones of the
# test fixtures. An empty folder fails too: nothing was checked.
set -euo pipefail
cd "$(dirname "$0")/.."
tool=${SECRETS_TOOL:-${BUILD_DIR:-build/debug}/tools/pellow-secrets}
if [ $# -lt 1 ]; then
  echo "usage: tools/check-secrets.sh FOLDER..." >&2
  exit 2
fi
for folder in "$@"; do
  if [ -z "$(find "$folder" -type f -print -quit 2>/dev/null)" ]; then
    echo "check-secrets: no records in $folder" >&2
    exit 1
  fi
done
settings=(assets/Resources/Configs/DeveloperSettings.json)
while IFS= read -r file; do settings+=("$file"); done \
  < <(find tests -path '*/data/Resources/Configs/DeveloperSettings.json' | sort)
status=0
"$tool" scan "${settings[@]}" -- "$@" || status=$?
if [ "$status" -eq 1 ]; then
  echo "check-secrets: a developer secret was written to a log or an analytics record" >&2
  exit 1
elif [ "$status" -ne 0 ]; then
  echo "check-secrets: the check could not run ($tool)" >&2
  exit "$status"
fi
echo "check-secrets: no developer secret in $(find "$@" -type f | wc -l) record files"
