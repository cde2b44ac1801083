# SPDX-License-Identifier: MIT
# The two set-up commands of the README. Everything else is CMake.
.PHONY: run test package

run:
	scripts/install-deps.sh
	cmake --preset release
	cmake --build --preset release
	cd build/release/data && ../app/vemro

test:
	scripts/install-deps.sh
	cmake --preset release
	cmake --build --preset release
	ctest --preset release
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan
