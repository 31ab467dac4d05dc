# SPDX-License-Identifier: MIT
# With KALKULACKA_HARDENING, every target of the project is compiled and
# linked with the flags Debian builds its packages with (dpkg-buildflags,
# hardening=+all on amd64), for the Linux builds users run. Included before
# the project's folders, whose targets all get them.
if(KALKULACKA_HARDENING)
  add_compile_options(
    -fstack-protector-strong
    -Wformat -Werror=format-security
    -fcf-protection
    -fPIE)
  # Fortifying needs the optimiser to see the buffers' sizes; at -O0 it
  # does nothing but warn.
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  add_link_options(
    $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-pie>
    -Wl,-z,relro -Wl,-z,now)
endif()
