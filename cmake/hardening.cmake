# SPDX-License-Identifier: MIT
# With KALKULACKA_HARDENING, every target of the project is compiled and
# linked with the flags Debian builds its packages with (dpkg-buildflags,
# hardening=+all), for the Linux builds users run. Included before
# the project's folders, whose targets all get them.
if(KALKULACKA_HARDENING)
  add_compile_options(
    -fstack-protector-strong
    -Wformat -Werror=format-security
    -fPIE)
  # Control-flow protection is the processor's own: Intel's CET on x86,
  # pointer authentication and branch targets on 64-bit Arm, none on IBM Z.
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i[3-6]86)$")
    add_compile_options(-fcf-protection)
  elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
    add_compile_options(-mbranch-protection=standard)
  endif()
  # Fortifying needs the optimiser to see the buffers' sizes; at -O0 it
  # does nothing but warn.
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  add_link_options(
    $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-pie>
    -Wl,-z,relro -Wl,-z,now)
endif()
