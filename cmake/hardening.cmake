# Debian's hardening flags for the optimised builds (the default and play presets, and so the
# package): stack protector, _FORTIFY_SOURCE, format-string guards, full RELRO with immediate
# binding, position-independent executables. The flags come from dpkg-buildflags with every
# hardening feature on, less its optimisation, debug and path-map flags (the build type sets
# those); without dpkg-dev the same set is named here. The sanitizer and fuzzing builds, and the
# browser build, keep their own flags.
option(BRIMMORA_HARDEN "Build with Debian's hardening flags" ON)
if(NOT BRIMMORA_HARDEN OR BRIMMORA_SANITIZE OR BRIMMORA_FUZZ OR EMSCRIPTEN)
    return()
endif()

set(compile -fstack-protector-strong -Wformat -Werror=format-security -D_FORTIFY_SOURCE=2)
set(link -Wl,-z,relro -Wl,-z,now)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS)
    set(flags)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                                ${DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE code)
        if(NOT code EQUAL 0)
            message(WARNING "dpkg-buildflags --get ${kind} failed; using the built-in hardening flags")
            set(flags)
            break()
        endif()
        separate_arguments(value UNIX_COMMAND "${value}")
        list(FILTER value EXCLUDE REGEX "^(-g.*|-O.*|-ffile-prefix-map=.*|-fdebug-prefix-map=.*)$")
        set(flags_${kind} ${value})
        list(APPEND flags ${value})
    endforeach()
    if(flags)
        set(compile ${flags_CPPFLAGS} ${flags_CXXFLAGS})
        set(link ${flags_LDFLAGS})
    endif()
endif()
list(REMOVE_DUPLICATES compile)
add_compile_options(${compile})
add_link_options(${link})
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
message(STATUS "Hardening: ${compile} ${link}")
