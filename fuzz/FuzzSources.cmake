# The sources of the fuzz targets. fuzz/ links them with libFuzzer;
# tests/fuzz-regressions/ links them with ReplayMain.cpp, so that the corpora and
# regression inputs replay under CTest in the build that has the fuzz targets.
set(FUZZ_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})
# One target for each parser; the checks it combines are in FuzzParts.h. The listing checks take
# x19list's encoder, to check what reaches a terminal.
set(FUZZ_FILE_SOURCES
    ${FUZZ_SOURCE_DIR}/FileTarget.cpp
    ${FUZZ_SOURCE_DIR}/FuzzParts.h
    ${FUZZ_SOURCE_DIR}/FuzzCheck.h
    ${FUZZ_SOURCE_DIR}/FuzzFolder.h
    ${FUZZ_SOURCE_DIR}/FuzzInput.h
    ${FUZZ_SOURCE_DIR}/FuzzSection.cpp
    ${FUZZ_SOURCE_DIR}/FuzzBuild.cpp
    ${FUZZ_SOURCE_DIR}/FuzzImage.cpp
    ${FUZZ_SOURCE_DIR}/ListingEnd.h
    ${FUZZ_SOURCE_DIR}/FuzzListing.cpp
    ${FUZZ_SOURCE_DIR}/FuzzJson.cpp
    ${FUZZ_SOURCE_DIR}/FuzzExport.cpp
    ${FUZZ_SOURCE_DIR}/BuildCheck.h ${FUZZ_SOURCE_DIR}/BuildCheck.cpp
    ${FUZZ_SOURCE_DIR}/ReportLog.h ${FUZZ_SOURCE_DIR}/ReportLog.cpp
    ${PROJECT_SOURCE_DIR}/cli/TextEncoder.h ${PROJECT_SOURCE_DIR}/cli/TextEncoder.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/RecordReader.h ${PROJECT_SOURCE_DIR}/tests/support/RecordReader.cpp
)
set(FUZZ_RECORDS_SOURCES
    ${FUZZ_SOURCE_DIR}/FuzzCheck.h
    ${FUZZ_SOURCE_DIR}/RecordTarget.cpp
    ${FUZZ_SOURCE_DIR}/ReportLog.h ${FUZZ_SOURCE_DIR}/ReportLog.cpp
)
set(FUZZ_COMPARE_SOURCES
    ${FUZZ_SOURCE_DIR}/CompareTarget.cpp
    ${FUZZ_SOURCE_DIR}/FuzzCheck.h
    ${FUZZ_SOURCE_DIR}/FuzzInput.h
    ${FUZZ_SOURCE_DIR}/ReportLog.h ${FUZZ_SOURCE_DIR}/ReportLog.cpp
    ${PROJECT_SOURCE_DIR}/cli/TextEncoder.h ${PROJECT_SOURCE_DIR}/cli/TextEncoder.cpp
)
set(FUZZ_PROFILE_SOURCES
    ${FUZZ_SOURCE_DIR}/ProfileTarget.cpp
    ${FUZZ_SOURCE_DIR}/FuzzParts.h
    ${FUZZ_SOURCE_DIR}/FuzzCheck.h
    ${FUZZ_SOURCE_DIR}/FuzzFolder.h
    ${FUZZ_SOURCE_DIR}/FuzzInput.h
    ${FUZZ_SOURCE_DIR}/FuzzProfile.cpp
    ${FUZZ_SOURCE_DIR}/FuzzDateiname.cpp
    ${FUZZ_SOURCE_DIR}/ProfileEditCheck.h ${FUZZ_SOURCE_DIR}/ProfileEditCheck.cpp
)
set(FUZZ_ARGUMENTS_SOURCES
    ${FUZZ_SOURCE_DIR}/ArgumentsTarget.cpp
    ${FUZZ_SOURCE_DIR}/FuzzParts.h
    ${FUZZ_SOURCE_DIR}/FuzzCheck.h
    ${FUZZ_SOURCE_DIR}/FuzzRange.cpp
    ${FUZZ_SOURCE_DIR}/FuzzChecksum.cpp
)
set(FUZZ_PICTURE_SOURCES
    ${FUZZ_SOURCE_DIR}/FuzzCheck.h
    ${FUZZ_SOURCE_DIR}/FuzzInput.h
    ${FUZZ_SOURCE_DIR}/PictureTarget.cpp
)
set(FUZZ_REPLAY_MAIN ${FUZZ_SOURCE_DIR}/ReplayMain.cpp)
# The targets and their seeds come from targets.txt; each target's library is named here.
set(FUZZ_LIBRARY_records image)
set(FUZZ_LIBRARY_file inspect extract listing common platform)
set(FUZZ_LIBRARY_compare compare common)
set(FUZZ_LIBRARY_profile profile)
set(FUZZ_LIBRARY_arguments inspect extract)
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
