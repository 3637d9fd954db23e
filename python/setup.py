"""Builds the extension with the project's own CMake build, so that the
module compiles with the same flags as the program (-ffp-contract=off, on
which every bit of the roots depends)."""
import os
import re
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def project_version():
    """The version in the top-level CMakeLists.txt: the program's."""
    with open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8") as cmake:
        return re.search(r"project\(cubic VERSION (\S+)", cmake.read()).group(1)


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        build = os.path.join(os.path.abspath(self.build_temp), "cmake")
        prefix = os.path.abspath(self.build_lib)
        subprocess.check_call([
            "cmake", "-S", ROOT, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
            "-DBUILD_TESTING=OFF", "-DCUBIC_PYTHON=ON", "-DCUBIC_PYTHON_INSTALL_DIR=.",
            f"-DPython3_EXECUTABLE={sys.executable}"])
        subprocess.check_call(["cmake", "--build", build, "--target", "_cubic"])
        subprocess.check_call(["cmake", "--install", build, "--component", "python",
                               "--prefix", prefix])


setup(
    version=project_version(),
    packages=["cubic"],
    package_data={"cubic": ["py.typed", "*.pyi"]},
    ext_modules=[Extension("cubic._cubic", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
)
