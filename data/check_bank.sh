#!/usr/bin/env bash
# Checks a question bank file and prints the row count of every table.
#
#   data/check_bank.sh DBFILE
#
# Exits non-zero when any check fails. Checks: SQLite integrity, the nine
# tables, at least 8 ordinary chapters with 15 or more questions each, the six
# simulated-exam chapters, one position mark per question, exactly one
# settings row and at least one review row (the first holds the user's name).
set -uo pipefail

if [[ $# -ne 1 || -z "$1" ]]; then
    echo "usage: $(basename "$0") DBFILE" >&2
    exit 2
fi
db="$1"
command -v sqlite3 >/dev/null 2>&1 || { echo "error: sqlite3 not found" >&2; exit 1; }
# sqlite3 would quietly create a missing file; refuse instead.
[[ -f "$db" ]] || { echo "error: no such file: $db" >&2; exit 1; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok:   $*"; }

q() { sqlite3 -readonly -batch -bail "$db" "$1"; }

tables=(Questions Chapters Settings1 Mark Clone Remember Recall Terms Vocab)
# Names of the simulated-exam chapters, which the simulated-exam launcher
# looks up in Chapters.
category_chapters=(
    "NR - Airway, Respiration, And Ventilation"
    "NR - Cardiology And Resuscitation"
    "NR - Trauma"
    "NR - Medical And OB-Gyn"
    "NR - EMS Operations"
    "NR - All Categories"
)
sql_quote() { local s="${1//\'/\'\'}"; printf "'%s'" "$s"; }

integrity="$(q 'PRAGMA integrity_check;' 2>&1)"
if [[ "$integrity" == "ok" ]]; then
    pass "integrity check"
else
    fail "integrity check: $integrity"
    exit 1
fi

missing=0
echo "Row counts:"
for t in "${tables[@]}"; do
    present="$(q "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = '$t';")"
    if [[ "$present" == "1" ]]; then
        printf '  %-10s %s\n' "$t" "$(q "SELECT count(*) FROM \"$t\";")"
    else
        printf '  %-10s MISSING\n' "$t"
        missing=$((missing + 1))
    fi
done
if (( missing == 0 )); then
    pass "all nine tables present"
else
    fail "$missing table(s) missing"
    exit 1
fi

in_list=""
for c in "${category_chapters[@]}"; do
    in_list+="${in_list:+, }UPPER($(sql_quote "$c"))"
done

# Chapters as the program matches them: by name, without regard to case.
full_chapters="$(q "
    SELECT count(*) FROM Chapters c
    WHERE UPPER(c.Chapter) NOT IN ($in_list)
      AND (SELECT count(*) FROM Questions q WHERE UPPER(q.Chapter) = UPPER(c.Chapter)) >= 15;")"
if (( full_chapters >= 8 )); then
    pass "$full_chapters ordinary chapters with 15 or more questions"
else
    fail "only $full_chapters ordinary chapters with 15 or more questions (need 8)"
fi

for c in "${category_chapters[@]}"; do
    rows="$(q "SELECT count(*) FROM Chapters WHERE UPPER(Chapter) = UPPER($(sql_quote "$c"));")"
    questions="$(q "SELECT count(*) FROM Questions WHERE UPPER(Chapter) = UPPER($(sql_quote "$c"));")"
    if [[ "$rows" == "1" && "$questions" -gt 0 ]]; then
        pass "simulated-exam chapter \"$c\": $questions questions"
    else
        fail "simulated-exam chapter \"$c\": $rows chapter row(s), $questions questions"
    fi
done

orphans="$(q "SELECT count(*) FROM Questions q
              WHERE NOT EXISTS (SELECT 1 FROM Chapters c WHERE UPPER(c.Chapter) = UPPER(q.Chapter));")"
if [[ "$orphans" == "0" ]]; then
    pass "every question belongs to a listed chapter"
else
    fail "$orphans question(s) whose chapter is not in Chapters"
fi

bad_answers="$(q "SELECT count(*) FROM Questions WHERE Answer IS NULL OR Answer NOT IN ('A', 'B', 'C', 'D');")"
if [[ "$bad_answers" == "0" ]]; then
    pass "every answer is a letter A to D"
else
    fail "$bad_answers question(s) without an answer letter A to D"
fi

n_questions="$(q 'SELECT count(*) FROM Questions;')"
n_marks="$(q 'SELECT count(*) FROM Mark;')"
if [[ "$n_marks" == "$n_questions" ]]; then
    pass "$n_marks position marks for $n_questions questions"
else
    fail "$n_marks position marks for $n_questions questions"
fi

n_settings="$(q 'SELECT count(*) FROM Settings1;')"
if [[ "$n_settings" == "1" ]]; then
    pass "one settings row"
else
    fail "$n_settings settings rows (need exactly 1)"
fi

n_recall="$(q 'SELECT count(*) FROM Recall;')"
if (( n_recall >= 1 )); then
    pass "$n_recall review row(s)"
else
    fail "no review row (the first holds the user's name and window size)"
fi

if (( failures > 0 )); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
