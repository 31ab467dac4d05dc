# SPDX-License-Identifier: MIT
# kalkulacka_hardening: the compile and link flags Debian builds its packages
# with (dpkg-buildflags, hardening=+all on amd64), for the Linux builds users
# run. Every project target gets them through kalkulacka_warnings.
#
# kalkulacka_reproducible: keeps the source and build folders' paths out of
# the objects (debug data, __FILE__), so that two trees at different paths
# build the same bytes.
add_library(kalkulacka_hardening INTERFACE)
if(KALKULACKA_HARDENING)
  target_compile_options(kalkulacka_hardening INTERFACE
    -fstack-protector-strong
    -Wformat -Werror=format-security
    -fcf-protection
    -fPIE)
  # Fortifying needs the optimiser to see the buffers' sizes; at -O0 it
  # does nothing but warn.
  target_compile_definitions(kalkulacka_hardening INTERFACE
    $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  target_link_options(kalkulacka_hardening INTERFACE
    $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-pie>
    -Wl,-z,relro -Wl,-z,now)
endif()
if(KALKULACKA_REPRODUCIBLE)
  target_compile_options(kalkulacka_hardening INTERFACE
    -ffile-prefix-map=${PROJECT_BINARY_DIR}=build
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
endif()
