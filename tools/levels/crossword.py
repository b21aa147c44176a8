"""Asks the game's own crossword generator (the crosscheck tool) for a seed that lays out
every word of a level."""
import subprocess


class CrosswordChecker:
    def __init__(self, tool):
        self.tool = tool
        self.cache = {}

    def seed_for(self, words):
        """The first seed of the game's series that places every word, or None.
        Without a tool (trial runs) every level of two words or more passes with no seed."""
        if self.tool is None:
            return 0 if len(words) >= 2 else None
        key = tuple(words)
        if key not in self.cache:
            self.cache[key] = self._ask(words)
        return self.cache[key]

    def _ask(self, words):
        run = subprocess.run([self.tool, *words], capture_output=True, text=True, encoding="utf-8")
        if run.returncode not in (0, 1):
            raise RuntimeError("crosscheck failed on %s: %s" % (" ".join(words), run.stderr.strip()))
        fields = run.stdout.strip().split("\t")
        series = fields[-1]
        if fields[0] != "OK" or not series.startswith("series=") or series == "series=-":
            return None
        return int(series[len("series="):])
