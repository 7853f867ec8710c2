# The sources of the fuzz targets. fuzz/ links them with libFuzzer;
# tests/fuzz-regressions/ links them with ReplayMain.cpp, so that the corpora and
# regression inputs replay under CTest in every build, with any compiler.
set(FUZZ_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(FUZZ_IMAGE_SOURCES
    ${FUZZ_SOURCE_DIR}/FuzzCheck.h
    ${FUZZ_SOURCE_DIR}/ImageTarget.cpp
    ${FUZZ_SOURCE_DIR}/BuildCheck.h ${FUZZ_SOURCE_DIR}/BuildCheck.cpp
    ${FUZZ_SOURCE_DIR}/ReportLog.h ${FUZZ_SOURCE_DIR}/ReportLog.cpp
)
set(FUZZ_BUILD_SOURCES
    ${FUZZ_SOURCE_DIR}/FuzzCheck.h
    ${FUZZ_SOURCE_DIR}/BuildTarget.cpp
    ${FUZZ_SOURCE_DIR}/BuildCheck.h ${FUZZ_SOURCE_DIR}/BuildCheck.cpp
    ${FUZZ_SOURCE_DIR}/ReportLog.h ${FUZZ_SOURCE_DIR}/ReportLog.cpp
)
set(FUZZ_RECORDS_SOURCES
    ${FUZZ_SOURCE_DIR}/FuzzCheck.h
    ${FUZZ_SOURCE_DIR}/RecordTarget.cpp
    ${FUZZ_SOURCE_DIR}/ReportLog.h ${FUZZ_SOURCE_DIR}/ReportLog.cpp
)
set(FUZZ_SECTION_SOURCES
    ${FUZZ_SOURCE_DIR}/FuzzCheck.h
    ${FUZZ_SOURCE_DIR}/SectionTarget.cpp
    ${FUZZ_SOURCE_DIR}/ReportLog.h ${FUZZ_SOURCE_DIR}/ReportLog.cpp
)
# The listing target takes x19list's encoder, to check what reaches a terminal.
set(FUZZ_LISTING_SOURCES
    ${FUZZ_SOURCE_DIR}/FuzzCheck.h
    ${FUZZ_SOURCE_DIR}/ListingTarget.cpp
    ${FUZZ_SOURCE_DIR}/ReportLog.h ${FUZZ_SOURCE_DIR}/ReportLog.cpp
    ${PROJECT_SOURCE_DIR}/cli/TextEncoder.h ${PROJECT_SOURCE_DIR}/cli/TextEncoder.cpp
)
set(FUZZ_PROFILE_SOURCES
    ${FUZZ_SOURCE_DIR}/FuzzCheck.h
    ${FUZZ_SOURCE_DIR}/FuzzFolder.h
    ${FUZZ_SOURCE_DIR}/FuzzInput.h
    ${FUZZ_SOURCE_DIR}/ProfileTarget.cpp
    ${FUZZ_SOURCE_DIR}/ProfileEditCheck.h ${FUZZ_SOURCE_DIR}/ProfileEditCheck.cpp
)
set(FUZZ_DATEINAME_SOURCES
    ${FUZZ_SOURCE_DIR}/FuzzCheck.h
    ${FUZZ_SOURCE_DIR}/FuzzInput.h
    ${FUZZ_SOURCE_DIR}/DateinameTarget.cpp
)
set(FUZZ_COMPARE_SOURCES
    ${FUZZ_SOURCE_DIR}/CompareTarget.cpp
    ${FUZZ_SOURCE_DIR}/FuzzCheck.h
    ${FUZZ_SOURCE_DIR}/FuzzInput.h
    ${FUZZ_SOURCE_DIR}/ReportLog.h ${FUZZ_SOURCE_DIR}/ReportLog.cpp
    ${PROJECT_SOURCE_DIR}/cli/TextEncoder.h ${PROJECT_SOURCE_DIR}/cli/TextEncoder.cpp
)
set(FUZZ_RANGE_SOURCES
    ${FUZZ_SOURCE_DIR}/FuzzCheck.h
    ${FUZZ_SOURCE_DIR}/RangeTarget.cpp
)
set(FUZZ_JSON_SOURCES
    ${FUZZ_SOURCE_DIR}/FuzzCheck.h
    ${FUZZ_SOURCE_DIR}/JsonTarget.cpp
)
set(FUZZ_CHECKSUM_SOURCES
    ${FUZZ_SOURCE_DIR}/FuzzCheck.h
    ${FUZZ_SOURCE_DIR}/ChecksumTarget.cpp
)
set(FUZZ_EXPORT_SOURCES
    ${FUZZ_SOURCE_DIR}/FuzzCheck.h
    ${FUZZ_SOURCE_DIR}/FuzzFolder.h
    ${FUZZ_SOURCE_DIR}/FuzzInput.h
    ${FUZZ_SOURCE_DIR}/ExportTarget.cpp
)
set(FUZZ_PICTURE_SOURCES
    ${FUZZ_SOURCE_DIR}/FuzzCheck.h
    ${FUZZ_SOURCE_DIR}/FuzzInput.h
    ${FUZZ_SOURCE_DIR}/PictureTarget.cpp
)
set(FUZZ_REPLAY_MAIN ${FUZZ_SOURCE_DIR}/ReplayMain.cpp)
# The targets and their seeds come from targets.txt; each target's library is named here.
set(FUZZ_LIBRARY_records image)
set(FUZZ_LIBRARY_section image)
set(FUZZ_LIBRARY_build image)
set(FUZZ_LIBRARY_listing listing common)
set(FUZZ_LIBRARY_image listing)
set(FUZZ_LIBRARY_compare compare common)
set(FUZZ_LIBRARY_profile profile)
set(FUZZ_LIBRARY_dateiname profile)
set(FUZZ_LIBRARY_range inspect)
set(FUZZ_LIBRARY_json inspect)
set(FUZZ_LIBRARY_checksum extract)
set(FUZZ_LIBRARY_export extract platform)
set(FUZZ_LIBRARY_picture picture)

# Seed inputs of each target: the corpus folders and, for "files", the record fixtures and the
# examples. The corpora go by folder: named file by file, the largest pass the 32,767
# characters of a Windows command line.
file(GLOB FUZZ_FILE_SEEDS CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/tests/image/fixtures/*.x19
    ${PROJECT_SOURCE_DIR}/examples/*.x19)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${FUZZ_SOURCE_DIR}/targets.txt)
file(STRINGS ${FUZZ_SOURCE_DIR}/targets.txt fuzz_target_lines REGEX "^[a-z]")
set(FUZZ_TARGETS "")
foreach(line ${fuzz_target_lines})
    string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
    list(GET fields 0 target)
    list(GET fields 4 seeds)
    if(NOT DEFINED FUZZ_LIBRARY_${target})
        message(FATAL_ERROR "fuzz/targets.txt names ${target}, which has no library in FuzzSources.cmake")
    endif()
    list(APPEND FUZZ_TARGETS ${target})
    set(FUZZ_SEEDS_${target} "")
    string(REPLACE "," ";" seeds "${seeds}")
    foreach(seed ${seeds})
        if(seed STREQUAL "files")
            list(APPEND FUZZ_SEEDS_${target} ${FUZZ_FILE_SEEDS})
        else()
            list(APPEND FUZZ_SEEDS_${target} ${FUZZ_SOURCE_DIR}/corpus/${seed})
        endif()
    endforeach()
endforeach()
