# Every outside library the system links; all come from Debian packages
# installed by scripts/setup.sh.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Network PrintSupport Svg Charts Pdf Xml Test)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(CURL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(LibXml2 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(XMLSEC REQUIRED IMPORTED_TARGET xmlsec1-openssl)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)

find_path(FIREBIRD_INCLUDE_DIR firebird/Interface.h REQUIRED)
find_library(FIREBIRD_CLIENT_LIBRARY fbclient REQUIRED)
find_path(ZINT_INCLUDE_DIR zint.h REQUIRED)
find_library(ZINT_LIBRARY zint REQUIRED)

add_library(nx_deps INTERFACE)
target_include_directories(nx_deps INTERFACE
  ${CMAKE_SOURCE_DIR}/src ${FIREBIRD_INCLUDE_DIR} ${ZINT_INCLUDE_DIR})
target_link_libraries(nx_deps INTERFACE
  Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network Qt6::PrintSupport Qt6::Svg Qt6::Charts Qt6::Pdf Qt6::Xml
  OpenSSL::SSL OpenSSL::Crypto CURL::libcurl ZLIB::ZLIB LibXml2::LibXml2 nlohmann_json::nlohmann_json
  PkgConfig::XMLSEC PkgConfig::LIBZIP PkgConfig::QRENCODE PkgConfig::XLSXWRITER
  ${FIREBIRD_CLIENT_LIBRARY} ${ZINT_LIBRARY} Threads::Threads)
target_compile_options(nx_deps INTERFACE
  -Wall -Wextra -Wpedantic -Wno-unused-parameter
  $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor -Woverloaded-virtual>)

# The program's version, as the version information of the running program
# reports it (major.minor.release.build).
foreach(part MAJOR MINOR PATCH TWEAK)
  set(nx_version_${part} ${PROJECT_VERSION_${part}})
  if(NOT nx_version_${part})
    set(nx_version_${part} 0)
  endif()
endforeach()
target_compile_definitions(nx_deps INTERFACE
  NX_VERSION_MAJOR=${nx_version_MAJOR}
  NX_VERSION_MINOR=${nx_version_MINOR}
  NX_VERSION_RELEASE=${nx_version_PATCH}
  NX_VERSION_BUILD=${nx_version_TWEAK})
