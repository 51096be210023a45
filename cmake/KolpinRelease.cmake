# The version and the release notes, said once: the newest entry of debian/changelog names the
# release (kolpin (MAJOR.MINOR.PATCH) ...), and its entries say what each release brings. Read
# before project(), so project(VERSION) takes the version from there; the AppStream releases,
# the man page's date and the package are made from the same file.
#
# Sets KOLPIN_RELEASE_VERSION, KOLPIN_RELEASE_DATE (YYYY-MM-DD of the newest entry),
# KOLPIN_RELEASE_MONTH ("January 2027", for the man page) and KOLPIN_APPSTREAM_RELEASES (the
# <release> elements, newest first, each with its entry's items).
set(KOLPIN_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
cmake_path(NORMAL_PATH KOLPIN_CHANGELOG)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KOLPIN_CHANGELOG})

file(READ ${KOLPIN_CHANGELOG} kolpin_changelog_text)
# One list element a line: the list's own separators and brackets are masked first, so any
# text survives.
string(REPLACE ";" "@semicolon@" kolpin_changelog_text "${kolpin_changelog_text}")
string(REPLACE "[" "@open@" kolpin_changelog_text "${kolpin_changelog_text}")
string(REPLACE "]" "@close@" kolpin_changelog_text "${kolpin_changelog_text}")
string(REPLACE "\\" "@backslash@" kolpin_changelog_text "${kolpin_changelog_text}")
string(REPLACE "\n" ";" kolpin_changelog_lines "${kolpin_changelog_text}")

set(kolpin_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(kolpin_month_names January February March April May June July August September October
                       November December)
set(KOLPIN_RELEASE_VERSION "")
set(KOLPIN_APPSTREAM_RELEASES "")
set(kolpin_entry_version "")
set(kolpin_items "")
set(kolpin_item "")

# Ends the item being read, if any: it joins the entry's items, its XML characters escaped.
macro(kolpin_end_item)
  if(NOT kolpin_item STREQUAL "")
    string(REPLACE "&" "&amp;" kolpin_item "${kolpin_item}")
    string(REPLACE "<" "&lt;" kolpin_item "${kolpin_item}")
    string(REPLACE ">" "&gt;" kolpin_item "${kolpin_item}")
    string(APPEND kolpin_items "          <li>${kolpin_item}</li>\n")
    set(kolpin_item "")
  endif()
endmacro()

foreach(line IN LISTS kolpin_changelog_lines)
  if(line MATCHES "^kolpin \\(([0-9]+\\.[0-9]+\\.[0-9]+|[0-9]+\\.[0-9]+)\\) ")
    set(kolpin_entry_version ${CMAKE_MATCH_1})
    set(kolpin_items "")
    set(kolpin_item "")
    if(KOLPIN_RELEASE_VERSION STREQUAL "")
      set(KOLPIN_RELEASE_VERSION ${kolpin_entry_version})
    endif()
  elseif(line MATCHES "^  \\* (.*)$")
    kolpin_end_item()
    set(kolpin_item "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^    (.*)$" AND NOT kolpin_item STREQUAL "")
    string(APPEND kolpin_item " ${CMAKE_MATCH_1}")
  elseif(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    kolpin_end_item()
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    list(FIND kolpin_months ${CMAKE_MATCH_2} month)
    if(month LESS 0 OR kolpin_entry_version STREQUAL "")
      message(FATAL_ERROR "debian/changelog: an entry's closing line cannot be read: ${line}")
    endif()
    list(GET kolpin_month_names ${month} month_name)
    math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
    if(month LESS 10)
      set(month 0${month})
    endif()
    string(LENGTH "${day}" day_digits)
    if(day_digits EQUAL 1)
      set(day 0${day})
    endif()
    if(NOT DEFINED KOLPIN_RELEASE_DATE)
      set(KOLPIN_RELEASE_DATE ${year}-${month}-${day})
      set(KOLPIN_RELEASE_MONTH "${month_name} ${year}")
    endif()
    string(APPEND KOLPIN_APPSTREAM_RELEASES
           "    <release version=\"${kolpin_entry_version}\" date=\"${year}-${month}-${day}\">\n"
           "      <description>\n        <ul>\n${kolpin_items}        </ul>\n"
           "      </description>\n    </release>\n")
    set(kolpin_entry_version "")
  endif()
endforeach()

if(KOLPIN_RELEASE_VERSION STREQUAL "" OR NOT DEFINED KOLPIN_RELEASE_DATE)
  message(FATAL_ERROR "debian/changelog names no release: its first line is kolpin (VERSION) ...")
endif()
# The list's masks back to the characters.
string(REPLACE "@semicolon@" ";" KOLPIN_APPSTREAM_RELEASES "${KOLPIN_APPSTREAM_RELEASES}")
string(REPLACE "@open@" "[" KOLPIN_APPSTREAM_RELEASES "${KOLPIN_APPSTREAM_RELEASES}")
string(REPLACE "@close@" "]" KOLPIN_APPSTREAM_RELEASES "${KOLPIN_APPSTREAM_RELEASES}")
string(REPLACE "@backslash@" "\\" KOLPIN_APPSTREAM_RELEASES "${KOLPIN_APPSTREAM_RELEASES}")
string(STRIP "${KOLPIN_APPSTREAM_RELEASES}" KOLPIN_APPSTREAM_RELEASES)
