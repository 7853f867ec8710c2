# The header-only libraries from Debian: nlohmann_json::nlohmann_json, dtl::dtl, Boost::headers
# (Boost.CRC) and stb::image_write (stb_image_write, package libstb-dev); and zlib (ZLIB::ZLIB),
# static in a cross build (package libz-mingw-w64-dev).
# A cross build (mingw-w64) must not search the host's /usr/include, so it sees
# each library's own header folder alone, linked into the build tree.
function(disassembler_host_headers target folder probe)
    find_path(${folder}_HOST_INCLUDE ${probe} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(linked ${CMAKE_BINARY_DIR}/host-headers/${folder})
    file(MAKE_DIRECTORY ${linked})
    file(CREATE_LINK ${${folder}_HOST_INCLUDE}/${folder} ${linked}/${folder} SYMBOLIC)
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    target_include_directories(${target} SYSTEM INTERFACE ${linked})
endfunction()

if(CMAKE_CROSSCOMPILING)
    disassembler_host_headers(nlohmann_json::nlohmann_json nlohmann nlohmann/json.hpp)
    disassembler_host_headers(dtl::dtl dtl dtl/dtl.hpp)
    disassembler_host_headers(Boost::headers boost boost/crc.hpp)
    disassembler_host_headers(stb::image_write stb stb/stb_image_write.h)
    set(ZLIB_USE_STATIC_LIBS ON)
else()
    find_package(nlohmann_json 3.10 REQUIRED GLOBAL)
    find_path(DTL_INCLUDE_DIR dtl/dtl.hpp REQUIRED)
    add_library(dtl::dtl INTERFACE IMPORTED GLOBAL)
    target_include_directories(dtl::dtl SYSTEM INTERFACE ${DTL_INCLUDE_DIR})
    find_package(Boost 1.74 REQUIRED GLOBAL)
    find_path(STB_INCLUDE_DIR stb/stb_image_write.h REQUIRED)
    add_library(stb::image_write INTERFACE IMPORTED GLOBAL)
    target_include_directories(stb::image_write SYSTEM INTERFACE ${STB_INCLUDE_DIR})
endif()
find_package(ZLIB REQUIRED GLOBAL)
