# The sources of the fuzz targets. fuzz/ links them with libFuzzer;
# tests/fuzz-regressions/ links them with ReplayMain.cpp, so that the seed and
# regression inputs replay under CTest in every build, with any compiler.
set(FUZZ_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(FUZZ_IMAGE_SOURCES
    ${FUZZ_SOURCE_DIR}/FuzzCheck.h
    ${FUZZ_SOURCE_DIR}/ImageTarget.cpp
    ${FUZZ_SOURCE_DIR}/ReferenceBuilder.h ${FUZZ_SOURCE_DIR}/ReferenceBuilder.cpp
    ${FUZZ_SOURCE_DIR}/ReportLog.h ${FUZZ_SOURCE_DIR}/ReportLog.cpp
)
set(FUZZ_PROFILE_SOURCES
    ${FUZZ_SOURCE_DIR}/FuzzCheck.h
    ${FUZZ_SOURCE_DIR}/FuzzInput.h
    ${FUZZ_SOURCE_DIR}/ProfileTarget.cpp
    ${FUZZ_SOURCE_DIR}/ProfileEditCheck.h ${FUZZ_SOURCE_DIR}/ProfileEditCheck.cpp
)
set(FUZZ_DATEINAME_SOURCES
    ${FUZZ_SOURCE_DIR}/FuzzCheck.h
    ${FUZZ_SOURCE_DIR}/FuzzInput.h
    ${FUZZ_SOURCE_DIR}/DateinameTarget.cpp
)
set(FUZZ_RANGE_SOURCES
    ${FUZZ_SOURCE_DIR}/FuzzCheck.h
    ${FUZZ_SOURCE_DIR}/RangeTarget.cpp
)
set(FUZZ_JSON_SOURCES
    ${FUZZ_SOURCE_DIR}/FuzzCheck.h
    ${FUZZ_SOURCE_DIR}/JsonTarget.cpp
)
set(FUZZ_REPLAY_MAIN ${FUZZ_SOURCE_DIR}/ReplayMain.cpp)

# Seed inputs of each target: the record fixtures and the example for the image.
file(GLOB FUZZ_IMAGE_SEEDS CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/tests/image/fixtures/*.x19
    ${PROJECT_SOURCE_DIR}/examples/*.x19
    ${FUZZ_SOURCE_DIR}/seeds/image/*)
file(GLOB FUZZ_PROFILE_SEEDS CONFIGURE_DEPENDS ${FUZZ_SOURCE_DIR}/seeds/profile/*)
file(GLOB FUZZ_DATEINAME_SEEDS CONFIGURE_DEPENDS ${FUZZ_SOURCE_DIR}/seeds/dateiname/*)
file(GLOB FUZZ_RANGE_SEEDS CONFIGURE_DEPENDS ${FUZZ_SOURCE_DIR}/seeds/range/*)
# The JSON document is written from compiler output files: the image's seeds serve.
set(FUZZ_JSON_SEEDS ${FUZZ_IMAGE_SEEDS})
