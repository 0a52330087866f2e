-- The salary run's own record: one row per company and period that a run (whole, or of one
-- employee) began without lines. begun_at is written when the run begins, before its first
-- employee; ended_at once it has written the period's markers; deleting the period's run
-- removes the row. The company's lines of a period whose row has not ended are a run that
-- stopped before it ended (the markers never go, so they cannot tell). Periods run before the
-- row was kept have lines and no row: their "SAL" marker tells whether their run ended.
CREATE TABLE IF NOT EXISTS `hr0910`.`hr_sal_run` (
    `comp_code`         VARCHAR(10) NOT NULL,
    `emp_sal_date_from` DATE        NOT NULL,
    `emp_sal_date_to`   DATE        NOT NULL,
    `begun_by`          INT         NOT NULL DEFAULT 0,
    `begun_at`          DATETIME    NOT NULL,
    `ended_at`          DATETIME    NULL DEFAULT NULL,
    PRIMARY KEY (`comp_code`, `emp_sal_date_from`, `emp_sal_date_to`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
