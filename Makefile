# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware

# Two commands on a fresh Debian 12 machine: `make run` plays, `make test` runs every test.
# Each installs the Debian packages that are missing, configures build/ with a preset of
# CMakePresets.json and builds: `make run` only the program and its data, `make test` the
# tests as well. The preset is applied on every run, so a changed setting (CMAKE_FLAGS, a
# preset's variable) takes effect; a configured folder that has not changed is not rebuilt.

BUILD_DIR ?= build
CMAKE_FLAGS ?=

# make run: the compiler, Qt with its translation tools (the translations are built into the
# program), zlib (a PNG's packed data is measured before decoding) and the fonts the layout
# is measured against: Liberation for the Latin and Cyrillic letters, and the face of each
# script the program speaks that they lack (Japanese kana and kanji, Chinese hanzi, Korean
# hangul, Arabic in DejaVu Sans and Noto Sans Arabic UI, Hebrew in DejaVu Sans Condensed
# (fonts-dejavu-extra) and culmus;
# ui/widgets/fonts.cpp names them), without which those languages show boxes.
RUN_PACKAGES := build-essential cmake ninja-build qt6-base-dev qt6-tools-dev qt6-l10n-tools zlib1g-dev \
	fonts-liberation fonts-dejavu-core fonts-dejavu-extra \
	fonts-ipafont-gothic fonts-wqy-microhei fonts-nanum fonts-noto-ui-core culmus
# make test: a real X server for the end-to-end tests, the accessibility bus and a screen
# reader they play through, a Wayland compositor with Qt's Wayland platform, the
# validators of the desktop entry and metainfo, Qt's own translations (which the tests of
# the program's languages load beside ours), strace, whose fault injection holds a save
# up so that a signal lands in its middle, and clang-format, which checks the sources' layout.
TEST_PACKAGES := xvfb xdotool x11-utils imagemagick openbox \
	dbus-daemon at-spi2-core python3-pyatspi orca \
	weston qt6-wayland \
	desktop-file-utils appstream qt6-translations-l10n strace clang-format
# make test-package: Debian's own checker of packages.
PACKAGE_TEST_PACKAGES := lintian

# make fuzz: clang with libFuzzer and the sanitizers' runtime.
FUZZ_PACKAGES := clang-14 libclang-rt-14-dev
# make bench: valgrind counts instructions, xcb is what the map and key watchers speak, an
# X server with a window manager and a session bus make the desktop Qt expects, and
# xdotool sends the timed keys.
BENCH_PACKAGES := valgrind libxcb1-dev dbus-daemon xvfb openbox x11-utils xdotool

# make windows: Debian's MinGW-w64 compilers for 64-bit Windows in the posix threads flavour
# (C++ threads and Qt need it) with their tools (windres for the resources), zlib built for
# Windows, dpkg-dev to unpack Qt's source package (tools/build-qt-windows builds Qt for
# Windows from it, once per machine, against the host Qt of the same version),
# ImageMagick to make the icon and NSIS (makensis) for the installer.
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools \
	libz-mingw-w64-dev dpkg-dev imagemagick nsis
# make test-windows: Wine runs the cross-built tests and the program, on an X server of the
# tests' own with a window manager; xdotool drives it, x11-utils and ImageMagick look at it.
WINDOWS_TEST_PACKAGES := wine wine64 xvfb openbox xdotool x11-utils imagemagick

# make run keeps the tests of a folder that `make test` configured, and builds only the program.
RUN_PRESET = $(if $(shell grep -s '^BUILD_TESTING:BOOL=ON$$' $(BUILD_DIR)/CMakeCache.txt),default,run)

ASAN_BUILD_DIR ?= build-asan
# Leaks, memory errors and undefined behaviour fail the test that meets them.
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

WINDOWS_BUILD_DIR ?= build-windows

FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := stone_picture agree_field license_text

.PHONY: run test test-package build deps package test-asan fuzz bench windows test-windows

run:
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		echo "make run: there is no graphical display (DISPLAY is not set); to try it without one: xvfb-run -a make run"; \
		exit 1; \
	fi
	@tools/install-deps $(RUN_PACKAGES)
	cmake --preset $(RUN_PRESET) -B $(BUILD_DIR) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) --target zandrel
	$(BUILD_DIR)/zandrel

# Every test but the one that installs the package on this machine (make test-package).
test: build
	cd $(BUILD_DIR) && ctest --output-on-failure --label-exclude system

# Builds the package, installs it system-wide, plays it as an unprivileged user, removes it.
test-package: build
	@tools/install-deps $(PACKAGE_TEST_PACKAGES)
	cd $(BUILD_DIR) && ctest --output-on-failure --label-regex system

# Everything, tests included; a folder that `make run` configured gets its tests added.
build: deps
	cmake --preset default -B $(BUILD_DIR) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR)

# build/zandrel_<version>_<arch>.deb, compiled in a folder of its own with Debian's flags.
package:
	@tools/install-deps $(RUN_PACKAGES)
	packaging/build-deb $(BUILD_DIR)/deb $(BUILD_DIR)

deps:
	@tools/install-deps $(RUN_PACKAGES) $(TEST_PACKAGES)

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	cmake --preset asan -B $(ASAN_BUILD_DIR) $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD_DIR)
	cd $(ASAN_BUILD_DIR) && $(SANITIZER_ENV) ctest --output-on-failure --label-exclude system

# Each fuzz target for FUZZ_SECONDS seconds: make fuzz FUZZ_SECONDS=3600
fuzz:
	@tools/install-deps $(RUN_PACKAGES) $(FUZZ_PACKAGES)
	cmake --preset fuzz -B $(FUZZ_BUILD_DIR)
	cmake --build $(FUZZ_BUILD_DIR) --target fuzz_targets
	@for target in $(FUZZ_TARGETS); do fuzz/run $(FUZZ_BUILD_DIR) $$target $(FUZZ_SECONDS) || exit 1; done

# The start-up figures against a bare Qt window; see HACKING.md. BENCH_PAIRS sets the
# number of timed pairs.
bench: build
	@tools/install-deps $(BENCH_PACKAGES)
	cmake --build $(BUILD_DIR) --target bench_programs
	BENCH_WINDOWS_BUILD=$(WINDOWS_BUILD_DIR) bench/run $(BUILD_DIR)

# build-windows/zandrel.exe with its files, the zip and the installer. Qt for Windows is built
# the first time only (tools/build-qt-windows), into a cache outside the clone.
windows:
	@tools/install-deps $(RUN_PACKAGES) $(WINDOWS_PACKAGES)
	qt=$$(tools/build-qt-windows) && \
		cmake --preset windows -B $(WINDOWS_BUILD_DIR) -DZANDREL_QT_WINDOWS_PREFIX="$$qt" $(CMAKE_FLAGS)
	cmake --build $(WINDOWS_BUILD_DIR) --target zandrel_windows

# The tests that need no display, cross-built and run under Wine in a fresh prefix, then the
# program itself under Wine, each test on an X server and a fresh prefix of its own:
# unpacked, installed, played, and every window set against the Linux build's (whose tables
# of where the controls sit the tests read). The screenshots land in build-windows/screenshots.
test-windows: windows deps
	@tools/install-deps $(WINDOWS_TEST_PACKAGES)
	cmake --preset default -B $(BUILD_DIR) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) --target zandrel e2e_tables
	cmake --build $(WINDOWS_BUILD_DIR)
	tests/windows/with_wine.py ctest --test-dir $(WINDOWS_BUILD_DIR) --output-on-failure -j3
