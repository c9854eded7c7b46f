# The day this version was released, set beside project(... VERSION ...), in
# the forms its readers want: the manual page's date and the package
# changelog's RFC 5322 date. A fixed day, not the build's, so every build of
# one version shows the same dates.
#   tarvilon_release_date(YYYY-MM-DD)
# sets TARVILON_MANUAL_DATE ("December 22, 2026"), TARVILON_CHANGELOG_DATE
# ("Tue, 22 Dec 2026 00:00:00 +0000"), TARVILON_RELEASE_YEAR and
# TARVILON_RELEASE_EPOCH (the day's midnight UTC in seconds since 1970).
function(tarvilon_release_date iso_date)
  if(NOT iso_date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "The release date must be written YYYY-MM-DD, not \"${iso_date}\"")
  endif()
  set(year ${CMAKE_MATCH_1})
  set(day2 ${CMAKE_MATCH_3})
  math(EXPR month "1${CMAKE_MATCH_2} - 100")
  math(EXPR day "1${CMAKE_MATCH_3} - 100")
  if(month LESS 1 OR month GREATER 12 OR day LESS 1 OR day GREATER 31)
    message(FATAL_ERROR "The release date ${iso_date} is not a day of the year")
  endif()
  # Sakamoto's method: 0 is Sunday.
  set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET month_offsets ${index} offset)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  list(GET weekdays ${weekday} weekday_name)
  set(months January February March April May June July August September October November December)
  list(GET months ${index} month_name)
  string(SUBSTRING "${month_name}" 0 3 month_short)
  # Days since 1970-01-01 by the civil calendar, the year taken from March.
  if(month GREATER 2)
    math(EXPR day_of_year "(153 * (${month} - 3) + 2) / 5 + ${day} - 1")
  else()
    math(EXPR day_of_year "(153 * (${month} + 9) + 2) / 5 + ${day} - 1")
  endif()
  math(EXPR days "${y} * 365 + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${day_of_year} - 719468")
  math(EXPR epoch "${days} * 86400")
  set(TARVILON_RELEASE_EPOCH "${epoch}" PARENT_SCOPE)
  set(TARVILON_RELEASE_YEAR "${year}" PARENT_SCOPE)
  set(TARVILON_MANUAL_DATE "${month_name} ${day}, ${year}" PARENT_SCOPE)
  set(TARVILON_CHANGELOG_DATE "${weekday_name}, ${day2} ${month_short} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()
