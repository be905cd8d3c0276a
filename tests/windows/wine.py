"""Windows programs on a private desktop through Debian's Wine: its loader
(Debian's wine64 package puts no `wine` on the PATH), a prefix of the test's,
the user's folders in it, and an end to everything Wine runs there."""

import os
import shutil
import subprocess

from desktop import scaled, step

LANGUAGE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")


def _first_program(*candidates):
    for candidate in candidates:
        found = shutil.which(candidate) if "/" not in candidate else candidate
        if found and os.access(found, os.X_OK):
            return found
    raise AssertionError(f"none of {candidates} here (Debian's wine64 or wine package)")


class Wine:
    def __init__(self, desktop, prefix):
        self.desktop = desktop
        self.prefix = prefix
        self.loader = _first_program("wine", "/usr/lib/wine/wine64", "/usr/lib/wine/wine")
        self.server = _first_program("wineserver", "/usr/lib/wine/wineserver64", "/usr/lib/wine/wineserver")

    def env(self, locale="C.UTF-8"):
        """The desktop's environment for Wine, whose Windows locale and display
        language follow `locale`. Wine takes the display language from the
        Unix locale that the C library opens, so a locale the machine has not
        generated is compiled into a folder of the test's (LOCPATH)."""
        env = {k: v for k, v in self.desktop.env.items() if k not in LANGUAGE_VARIABLES}
        env.update(WINEPREFIX=self.prefix, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
                   LANG=locale)
        if not locale.startswith("C."):
            env["LOCPATH"] = self._compiled_locale(locale)
        return env

    def _compiled_locale(self, locale):
        folder = os.path.join(self.desktop.folder, "locales")
        if not os.path.isdir(os.path.join(folder, locale)):
            name, charset = locale.split(".")
            os.makedirs(folder, exist_ok=True)
            # localedef's status 4 tells of warnings about the locale's own data.
            r = subprocess.run(["localedef", "-i", name, "-f", charset, os.path.join(folder, locale)],
                               capture_output=True, text=True, timeout=scaled(60))
            assert os.path.isdir(os.path.join(folder, locale)), \
                f"localedef made no {locale} (status {r.returncode}): {r.stderr.strip()}"
        return folder

    def boot(self):
        step(f"Wine prefix {self.prefix}")
        subprocess.run([self.loader, "wineboot", "--init"], env=self.env(), check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=scaled(180))

    def run(self, *argv, timeout=120):
        """Run a Windows program to its end; its exit status."""
        r = subprocess.run([self.loader, *argv], env=self.env(), stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=scaled(timeout))
        return r.returncode

    def start(self, program, locale="C.UTF-8", without_language_variables=False):
        """Start a Windows program and leave it running. Wine hands the Unix
        environment on to it; `without_language_variables` takes LANG, LC_ALL
        and LC_MESSAGES out of the program's own environment, as Windows sets
        none, while Wine's Windows locale still follows `locale`."""
        argv = [self.loader, program]
        if without_language_variables:
            argv = [self.loader, "cmd", "/c",
                    "set LANG=&& set LC_ALL=&& set LC_MESSAGES=&& set LANGUAGE=&& set LOCPATH=&& "
                    + self.windows_path(program)]
        log = open(os.path.join(self.desktop.folder, "wine-program.log"), "a")
        return subprocess.Popen(argv, env=self.env(locale), stdin=subprocess.DEVNULL, stdout=log,
                                stderr=subprocess.STDOUT, start_new_session=True)

    def end_all(self):
        """End every Windows program of the prefix, and its wineserver."""
        subprocess.run([self.server, "-k"], env=self.env(), stderr=subprocess.DEVNULL, timeout=scaled(30))
        subprocess.run([self.server, "-w"], env=self.env(), stderr=subprocess.DEVNULL, timeout=scaled(30))

    @staticmethod
    def windows_path(path):
        return "Z:" + path.replace("/", "\\")

    def user_folder(self, *parts):
        """A folder of the Windows user, as a Unix path in the prefix."""
        users = os.path.join(self.prefix, "drive_c", "users")
        user = next(u for u in sorted(os.listdir(users)) if u != "Public")
        return os.path.join(users, user, *parts)
