"""The one error type of the builder: a fault in a source, named by file and, where known, line and key."""


class SourceError(Exception):
    """A source that cannot be built; `where` is "file", "file:line" or "file:line: key"."""

    def __init__(self, where: str, message: str) -> None:
        super().__init__(where, message)
        self.where = where
        self.message = message

    def __str__(self) -> str:
        return f"{self.where}: {self.message}"
