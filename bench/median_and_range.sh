# Sourced by the benchmark scripts.
# median_and_range: numbers in, one a line, sorted; "median (range min to max)" out.
median_and_range() {
  awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
                            printf "%.4g (range %.4g to %.4g)", m, v[1], v[NR] }'
}
