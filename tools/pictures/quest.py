"""quest layers."""

from svg import OL, SW, f, layer  # noqa: F401
