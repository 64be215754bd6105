# Two commands on a fresh Debian 12 machine: `make run` plays, `make test` runs every test.
# Each installs the Debian packages that are missing, configures build/ once and builds.

BUILD_DIR ?= build
CMAKE_FLAGS ?=

# Build (with Qt's translation tools), the fonts the layout is measured against, a real X
# server for the end-to-end tests, and the validators of the desktop entry and metainfo.
DEB_PACKAGES := build-essential cmake ninja-build qt6-base-dev qt6-tools-dev qt6-l10n-tools \
	fonts-liberation fonts-dejavu-core \
	xvfb xdotool x11-utils imagemagick openbox \
	desktop-file-utils appstream

.PHONY: run test build deps package

run:
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		echo "make run: there is no graphical display (DISPLAY is not set); to try it without one: xvfb-run -a make run"; \
		exit 1; \
	fi
	@$(MAKE) --no-print-directory build
	$(BUILD_DIR)/zandrel

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure

build: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR)

package: build
	cd $(BUILD_DIR) && cpack

deps:
	@tools/install-deps $(DEB_PACKAGES)

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)
