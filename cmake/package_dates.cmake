# Read by cpack each time it packs. Every date inside a package is the last commit's time, as in
# Debian's reproducible builds, so that the same commit packed again, at any hour and in any time
# zone, gives the same bytes. A SOURCE_DATE_EPOCH that the caller sets wins.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C "${CPACK_KALMISENO_SOURCE_DIR}" log -1 --format=%ct
        OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
        set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
    else()
        message(WARNING "No commit to take the package dates from: they are the time of packing.")
    endif()
endif()
# A .zip keeps its dates in local time; packed in UTC, they are the same in every time zone.
set(ENV{TZ} UTC)
