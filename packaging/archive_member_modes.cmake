# Run by CPack after it has made the package: CPack gives the members of the
# .deb's ar archive (debian-binary, control.tar.gz, data.tar.gz) the modes of
# the files it wrote them from, and so the packager's umask. Each member's
# mode becomes 100644, as dpkg-deb writes it, so that two packagers with
# other umasks make the same bytes. Only the mode fields change, in place.
set(quellmark_member_header 60)
set(quellmark_mode_at 40)  # the mode field: 8 bytes, octal and blanks
file(WRITE "${CPACK_TEMPORARY_DIRECTORY}/member_mode" "100644  ")
foreach(quellmark_deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT quellmark_deb MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE "${quellmark_deb}" quellmark_deb_size)
  file(READ "${quellmark_deb}" quellmark_magic LIMIT 8)
  if(NOT quellmark_magic STREQUAL "!<arch>\n")
    message(FATAL_ERROR "${quellmark_deb} is no ar archive")
  endif()
  set(quellmark_at 8)
  while(quellmark_at LESS quellmark_deb_size)
    file(READ "${quellmark_deb}" quellmark_header OFFSET ${quellmark_at}
         LIMIT ${quellmark_member_header})
    string(SUBSTRING "${quellmark_header}" 48 10 quellmark_member_size)
    string(STRIP "${quellmark_member_size}" quellmark_member_size)
    if(NOT quellmark_member_size MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${quellmark_deb}: no member at byte ${quellmark_at}")
    endif()
    math(EXPR quellmark_mode_offset "${quellmark_at} + ${quellmark_mode_at}")
    execute_process(COMMAND dd "if=${CPACK_TEMPORARY_DIRECTORY}/member_mode" "of=${quellmark_deb}"
                            bs=1 seek=${quellmark_mode_offset} conv=notrunc status=none
                    RESULT_VARIABLE quellmark_written)
    if(NOT quellmark_written EQUAL 0)
      message(FATAL_ERROR "${quellmark_deb}: cannot set a member's mode")
    endif()
    # Members start at even bytes.
    math(EXPR quellmark_at
         "${quellmark_at} + ${quellmark_member_header} + ${quellmark_member_size} + ${quellmark_member_size} % 2")
  endwhile()
endforeach()
