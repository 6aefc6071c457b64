# The two commands of a fresh machine: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# Extra cmake arguments (e.g. -DCMAKE_BUILD_TYPE=Debug); given to an existing
# build folder too. The compiler cache is set up by CMake itself.
CMAKE_FLAGS ?=

.PHONY: run test bench build setup configure demo clean

setup:
	@bash scripts/setup.sh

configure: setup
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then \
	  cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS); \
	elif [ -n "$(strip $(CMAKE_FLAGS))" ]; then \
	  cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS); \
	fi

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# Writes Nolvex.ini beside the program and creates the demo database when
# either is missing, then starts the program.
run: build
	@bash scripts/prepare-run.sh $(BUILD_DIR)/bin
	@cd $(BUILD_DIR)/bin && ./nolvex

test: build
	@bash scripts/run-tests.sh $(BUILD_DIR) $(JOBS)

bench: build
	@$(BUILD_DIR)/bin/nolvex_bench

clean:
	rm -rf $(BUILD_DIR)
