# Fails when docs/speed.md exceeds 4,000 words, counted as `wc -w` counts
# them (runs of anything but blanks): the notes are meant to be read through,
# and dated runs and measurements belong in docs/history/.
set(limit 4000)
file(READ ${SOURCE_DIR}/docs/speed.md text)
# A list cannot hold ';' or '[' ']' as plain characters; none of them
# separates words, so they stand in as any other.
string(REGEX REPLACE "[][;]" "x" text "${text}")
string(ASCII 9 10 11 12 13 32 blanks)
string(REGEX MATCHALL "[^${blanks}]+" words "${text}")
list(LENGTH words count)
if(count GREATER limit)
  message(FATAL_ERROR "docs/speed.md has ${count} words, over ${limit}: move dated runs and measurements to docs/history/")
endif()
message(STATUS "docs/speed.md: ${count} words of ${limit}")
